// The model layer's interfaces, its B-rep query, the model's string commands, the change
// listener and the presentation entities.
#include <gtest/gtest.h>

#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TDF_ChildIterator.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Lin2d.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/IObject_QV.h"
#include "host/linalg/Frame.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "interfaces/IRV_Model.h"
#include "interfaces/Identifiers.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "module/model/ModelRV.h"
#include "objects/geometry/Geom2d_BSplineCurveOI.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "objects/geometry/Geom_PlaneOI.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "platform/com/ComPtr.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/services/WrapperRegistry.h"
#include "tests/module/document/DocumentTestSupport.h"
#include "tests/support/ModuleTestSupport.h"

namespace {

using QV::Dictionary;
using QV::Entity;
using QV::Model;
using QV::ModelRV;
using qvtest::BoundModel;
using qvtest::BRepOf;

// Counts the direct children of the main label only, since the iterator does not descend by
// default. The tests use it as the number of shapes recorded in the document, so a shape recorded
// with sub-labels still counts as one.
int MainChildren(const QV::DocumentAdaptorRV& adaptor) {
  int n = 0;
  for (TDF_ChildIterator it(adaptor.Document()->Main()); it.More(); it.Next()) ++n;
  return n;
}

// The shape must hold at least one face, because the explorer is read without asking More() first.
// The face comes back with the location and orientation it has inside the shape, which matters to
// a later IsSame.
TopoDS_Shape FirstFace(const TopoDS_Shape& shape) { return TopExp_Explorer(shape, TopAbs_FACE).Current(); }

// The model's own interface: foreign to every module class.
ComPtr<IUnknown> ModelInterface(Model* model) {
  // The returned pointer owns the reference that QueryInterface adds. The check is an EXPECT
  // because ASSERT macros contain a bare return and cannot stand in a function that returns a
  // value.
  ComPtr<IUnknown> p;
  EXPECT_EQ(model->QueryInterface(IID_IModel_QV, reinterpret_cast<void**>(p.Out())), S_OK);
  return p;
}

// A fresh wrapper of class T handed out as IUnknown (one reference, the test's).
template <class T>
ComPtr<IUnknown> Wrapper(T* fresh) {
  ComPtr<IUnknown> p;
  EXPECT_EQ(QV::HandOutWrapper(fresh, IID_IUnknown, reinterpret_cast<void**>(p.Out())), S_OK);
  return p;
}

// ---- QueryInterface and Is ------------------------------------------------------------------------

TEST(ModelRV_QueryInterface, IdentifiersWithAndWithoutContext) {
  BoundModel bound;
  ModelRV* layer = bound.Layer();
  // Lives on the stack, so each reference taken on it below must be given back before the test
  // ends. The count of 1 checked at the end shows that the loop left none behind.
  ModelRV bare;  // no model, no context
  struct Case {
    const char* name;
    const GUID& iid;
    HRESULT bound, bare;
  };
  // The first result is for the layer bound to a model, the second for the bare one. Shape and
  // builder interfaces need a context, while the model's and the entity's own interfaces are
  // refused in both states.
  const Case cases[] = {
      {"IRV_Model", IID_IRV_Model, S_OK, S_OK},
      {"IUnknown", IID_IUnknown, S_OK, S_OK},
      {"IStdShape_QV", IID_IStdShape_QV, S_OK, E_NOINTERFACE},
      {"IStdShapeRef_QV", IID_IStdShapeRef_QV, S_OK, E_NOINTERFACE},
      {"IStdShape", IID_IStdShape, S_OK, E_NOINTERFACE},
      {"IRV_BRepBuilderAPI_MakePolygon", IID_IRV_BRepBuilderAPI_MakePolygon, S_OK, E_NOINTERFACE},
      {"IModel_QV", IID_IModel_QV, E_NOINTERFACE, E_NOINTERFACE},
      {"IEntity_QV", IID_IEntity_QV, E_NOINTERFACE, E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (ModelRV* l : {layer, &bare}) {
      const HRESULT expected = l == layer ? c.bound : c.bare;
      // Starts as a non-null value, the variable's own address, so that the null check after a
      // refusal proves QueryInterface cleared the output. Starting from null would let an
      // untouched output pass.
      IUnknown* out = reinterpret_cast<IUnknown*>(&out);
      EXPECT_EQ(l->QueryInterface(c.iid, reinterpret_cast<void**>(&out)), expected);
      if (expected == S_OK) {
        ASSERT_NE(out, nullptr);
        // Given back at once, because the reference counts compared after the loop would otherwise
        // include the interfaces handed out here.
        out->Release();
      } else {
        EXPECT_EQ(out, nullptr);
      }
    }
  }
  EXPECT_EQ(layer->QueryInterface(IID_IRV_Model, nullptr), DISP_E_PARAMNOTOPTIONAL);
  void* impl = nullptr;
  // Yields the layer's own address rather than an interface, and there is no Release for it. The
  // model's count of 2 below is its own reference plus the one of the IRV_Model part, so this
  // request added none.
  EXPECT_EQ(layer->QueryInterface(IID_ImplPointer, &impl), S_OK);
  EXPECT_EQ(impl, layer);
  // The IRV_Model part counts on the owner model; a layer without one counts itself.
  IUnknown* part = nullptr;
  ASSERT_EQ(layer->QueryInterface(IID_IRV_Model, reinterpret_cast<void**>(&part)), S_OK);
  EXPECT_EQ(bound.model->GetRefCount(), 2);
  part->Release();
  EXPECT_EQ(bound.model->GetRefCount(), 1);
  EXPECT_EQ(bare.GetRefCount(), 1);
}

TEST(ModelRV_Is, HaveBRepGeometries) {
  BoundModel bound;
  ModelRV* layer = bound.Layer();
  // The answer has three values: a known question gets true or false, an unknown or null one gets
  // undetermined. The same question is asked before and after a shape is added to show that it
  // follows the model's content.
  EXPECT_EQ(layer->Is("HaveBRepGeometries", nullptr), QV::ETri_False);
  Entity* e = ModelRV::AddShapeEx(bound.model, qvtest::Box());
  EXPECT_EQ(layer->Is("HaveBRepGeometries", nullptr), QV::ETri_True);
  EXPECT_EQ(layer->Is("HaveSomethingElse", nullptr), QV::ETri_Undetermined);
  EXPECT_EQ(layer->Is(nullptr, nullptr), QV::ETri_Undetermined);
  e->Release();
}

// ---- String commands --------------------------------------------------------------------------------

TEST(ModelRV_Execute, GetAndUnknownCommands) {
  BoundModel bound;
  Model* model = bound.model;
  EXPECT_FALSE(model->Execute("Get", nullptr));
  Dictionary d;
  // "What" names the thing wanted, and the answer is written back under that same name as the key.
  // The entry stays in the dictionary, which is why a count of 1 below means that no answer was
  // added.
  d.SetString("What", "DocumentAdaptorRV");
  EXPECT_TRUE(model->Execute("Get", &d));
  EXPECT_EQ(d.GetPointer("DocumentAdaptorRV"), &bound.adaptor);

  Dictionary other;
  other.SetString("What", "Context");
  EXPECT_TRUE(model->Execute("Get", &other));
  EXPECT_EQ(other.GetCount(), 1);  // nothing written

  // Command names are case-sensitive, so "get" fails although "Get" has just succeeded with the
  // same dictionary.
  for (const char* command : {"Unknown", "get", ""}) EXPECT_FALSE(model->Execute(command, &d)) << command;
  EXPECT_FALSE(bound.Layer()->Execute(nullptr, &d));
}

// "AddToContext" records the root's shape unless the entity has a tag of this document; a tag of
// another document is cleared first. "RemoveFromContext" passes the same tests.
TEST(ModelRV_Execute, AddToAndRemoveFromContext) {
  BoundModel bound;
  Model* model = bound.model;
  Entity* e = ModelRV::AddShapeEx(bound.model, qvtest::Box());
  auto* plain = new Entity;
  model->AddEntity(plain);
  // Serves only as the address of a different document adaptor; no document is opened in it.
  QV::DocumentAdaptorRV other;

  for (const char* command : {"AddToContext", "RemoveFromContext"}) {
    SCOPED_TRACE(command);
    EXPECT_FALSE(model->Execute(command, nullptr));
    // Three ways to lack a usable entity, each answered with false: no dictionary, a dictionary
    // without "Entity", and an entity that has no B-rep geometry.
    Dictionary none;
    EXPECT_FALSE(model->Execute(command, &none));
    Dictionary notBRep;
    notBRep.SetPointer("Entity", plain);
    EXPECT_FALSE(model->Execute(command, &notBRep));
  }

  Dictionary d;
  d.SetPointer("Entity", e);
  // No label 0:1:9 exists, as the main label has no children yet. Tag and document pointer
  // together are enough for the entity to pass as recorded, so the command succeeds without
  // storing anything.
  BRepOf(e)->SetTag("0:1:9");
  BRepOf(e)->SetDocument(&bound.adaptor);
  EXPECT_TRUE(model->Execute("AddToContext", &d));
  EXPECT_EQ(MainChildren(bound.adaptor), 0);  // tagged in this document: nothing recorded

  // Only the document pointer changes, which turns the same tag into a foreign one. The command
  // then clears it and records the shape, so the children go from 0 to 1.
  BRepOf(e)->SetDocument(&other);
  EXPECT_TRUE(model->Execute("AddToContext", &d));
  EXPECT_TRUE(BRepOf(e)->GetTag().IsEmpty());
  EXPECT_EQ(MainChildren(bound.adaptor), 1);
  // The tag is empty by now, so this call gets past the tag test. The count stays at 1 because the
  // shape is found among those already stored.
  EXPECT_TRUE(model->Execute("AddToContext", &d));  // stored already
  EXPECT_EQ(MainChildren(bound.adaptor), 1);

  EXPECT_TRUE(model->Execute("RemoveFromContext", &d));  // still in the model: nothing happens
  EXPECT_EQ(model->FindEntity(e, true), 0);

  // Without a context the commands answer false.
  auto* bareModel = new Model;
  // Gives the model a layer but no context. The false answer below therefore comes from the
  // missing context, as the dictionary still carries a valid B-rep entity.
  ModelRV::GetEx2(bareModel, true);
  EXPECT_FALSE(bareModel->Execute("AddToContext", &d));
  bareModel->Release();
  e->Release();
}

TEST(ModelRV_Execute, AddShapeOfANode) {
  BoundModel bound;
  Model* model = bound.model;
  EXPECT_FALSE(model->Execute("AddShape", nullptr));
  Dictionary empty;
  // An empty dictionary is not an error, unlike a null one: the command answers true and adds no
  // entity. Callers must look for "Entity" to learn whether something was made.
  EXPECT_TRUE(model->Execute("AddShape", &empty));
  EXPECT_EQ(bound.TopCount(), 0);
  EXPECT_FALSE(empty.Has("Entity"));

  // A foreign interface: the model's own.
  Dictionary foreign;
  ComPtr<IUnknown> modelInterface = ModelInterface(bound.model);
  foreign.SetInterface("IBRepShape_QV", modelInterface.Get());
  EXPECT_FALSE(model->Execute("AddShape", &foreign));

  Entity* parent = ModelRV::AddShapeEx(bound.model, qvtest::Cylinder());
  QV::ShapeQv* node = QV::ShapeQv::Create(qvtest::Box(), nullptr, nullptr);
  // The cast gives both list elements the type Entity*, without which the list's element type
  // could not be deduced from nullptr and a pointer.
  for (Entity* p : {static_cast<Entity*>(nullptr), parent}) {
    SCOPED_TRACE(p ? "under a parent" : "top level");
    // Each pass needs a node of its own, since a node becomes the root of the entity made from it.
    // The first pass uses the node created above, which is released after the loop; the second
    // releases its node inside the loop.
    QV::ShapeQv* fresh = p ? QV::ShapeQv::Create(qvtest::Box(), nullptr, nullptr) : node;
    ComPtr<IUnknown> i;
    ASSERT_EQ(fresh->QueryInterface(IID_IBRepShape_QV, reinterpret_cast<void**>(i.Out())), S_OK);
    Dictionary d;
    d.SetInterface("IBRepShape_QV", i.Get());
    if (p) d.SetPointer("Parent", p);
    ASSERT_TRUE(model->Execute("AddShape", &d));
    auto* e = static_cast<Entity*>(d.GetPointer("Entity"));
    ASSERT_NE(e, nullptr);
    // The node passed in is itself the entity's root, not a copy of it.
    EXPECT_EQ(BRepOf(e)->GetShapeQv(), fresh);
    EXPECT_EQ(e->GetParent(), p);
    if (p) fresh->Release();
  }
  // The cylinder, the box at top level and the box under the cylinder make 3, so the flat count
  // includes children.
  EXPECT_EQ(bound.FlatCount(), 3);
  node->Release();
  parent->Release();
}

// "AddNewShape": a node of the asked kind with an empty shape, standing alone at top level when
// asked, else the kind's plain node; under a parent always the plain node.
TEST(ModelRV_Execute, AddNewShape) {
  BoundModel bound;
  Model* model = bound.model;
  EXPECT_FALSE(model->Execute("AddNewShape", nullptr));
  Entity* parent = ModelRV::AddShapeEx(bound.model, qvtest::Cylinder());
  struct Case {
    const char* name;
    ShapeType_QV type;
    bool standalone, underParent, made;
  };
  const Case cases[] = {
      {"stand-alone solid", ShapeType_Solid, true, false, true},
      {"plain shell", ShapeType_Shell, false, false, true},
      {"face under a parent", ShapeType_Face, true, true, true},
      {"unknown kind", ShapeType_None, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dictionary d;
    d.SetInt("ShapeType_QV", c.type);
    d.SetBool("Standalone", c.standalone);
    if (c.underParent) d.SetPointer("Parent", parent);
    // The result and the presence of "Entity" must agree: ShapeType_None answers false and leaves
    // the key unset, and the other kinds answer true and set it.
    EXPECT_EQ(model->Execute("AddNewShape", &d), c.made);
    auto* e = static_cast<Entity*>(d.GetPointer("Entity"));
    EXPECT_EQ(e != nullptr, c.made);
    if (!e) continue;
    EXPECT_EQ(e->GetParent(), c.underParent ? parent : nullptr);
    QV::ShapeQv* root = BRepOf(e)->GetShapeQv();
    ASSERT_NE(root, nullptr);
    // The link runs both ways: the geometry leads to its root node, and the root node leads back
    // to the entity.
    EXPECT_EQ(root->GetEntity(), e);
    EXPECT_EQ(root->GetRefCount(), 1);  // the geometry's only
  }
  // The parent cylinder plus the three cases that make an entity; the unknown kind adds nothing.
  EXPECT_EQ(bound.FlatCount(), 4);
  parent->Release();
}

gp_Trsf Translation(double dx) {
  gp_Trsf t;
  t.SetTranslation(gp_Vec(dx, 0, 0));
  return t;
}

TEST(ModelRV_Execute, TopoDSShapeToShapeQv) {
  BoundModel bound;
  Model* model = bound.model;
  EXPECT_FALSE(model->Execute("TopoDS_Shape_To_ShapeQv", nullptr));
  Entity* first = ModelRV::AddShapeEx(bound.model, qvtest::Cylinder());
  const TopoDS_Shape box = qvtest::Box();
  Entity* second = ModelRV::AddShapeEx(bound.model, box);
  // Taken from the shape the entity holds, so that it shares the underlying face and location with
  // one of the entity's nodes.
  const TopoDS_Shape face = FirstFace(BRepOf(second)->TDS());

  struct Case {
    const char* name;
    TopoDS_Shape shape;
    QV::ShapeQv* expected;
  };
  QV::ShapeQv* faceNode = nullptr;
  {
    std::vector<QV::ShapeQv*> faces;
    // Finds the expected node independently of the command under test, by comparing each face node
    // of the second entity with the chosen face.
    BRepOf(second)->GetShapeQv()->ListSubShapes(ShapeType_Face, faces);
    for (QV::ShapeQv* f : faces)
      if (f->IsSame(face)) faceNode = f;
  }
  ASSERT_NE(faceNode, nullptr);
  // The lookup goes by identity, not by geometry. A newly built box matches no node, and the moved
  // face keeps its underlying face but differs in location by 1 along X, so it matches none
  // either.
  const Case cases[] = {
      {"a root", BRepOf(first)->TDS(), BRepOf(first)->GetShapeQv()},
      {"a face", face, faceNode},
      {"a shape of no entity", qvtest::Box(), nullptr},
      {"the face moved", face.Moved(TopLoc_Location(Translation(1))), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dictionary d;
    // A local copy gives a writable address to pass on. Copying a TopoDS_Shape shares the
    // underlying shape and keeps the location, so the copy is still the same shape to the lookup.
    TopoDS_Shape shape = c.shape;
    d.SetPointer("TopoDS_Shape", &shape);
    // True says only that the command ran. A shape that is not found shows in the missing
    // "ShapeQv" key.
    EXPECT_TRUE(model->Execute("TopoDS_Shape_To_ShapeQv", &d));
    EXPECT_EQ(d.GetPointer("ShapeQv"), c.expected);
    EXPECT_EQ(d.Has("ShapeQv"), c.expected != nullptr);
  }
  Dictionary none;
  EXPECT_TRUE(model->Execute("TopoDS_Shape_To_ShapeQv", &none));
  first->Release();
  second->Release();
}

// ---- IRV_Model -----------------------------------------------------------------------------------

TEST(ModelRV_IRV_Model, AddShapeAndGeometry) {
  BoundModel bound;
  ComPtr<IRV_Model> rv;
  ASSERT_EQ(bound.Layer()->QueryInterface(IID_IRV_Model, reinterpret_cast<void**>(rv.Out())), S_OK);

  auto* shapeOI = QV::NewWrapper<QV::TopoDS_ShapeOI>();
  ASSERT_NE(shapeOI, nullptr);
  shapeOI->Val() = qvtest::Box();
  ComPtr<IUnknown> shape = Wrapper(shapeOI);
  auto* curveOI = QV::NewWrapper<QV::Geom_CurveOI>();
  ASSERT_NE(curveOI, nullptr);
  curveOI->Val() = new Geom_Circle(gp_Ax2(), 4);
  ComPtr<IUnknown> curve = Wrapper(curveOI);
  ComPtr<IUnknown> modelInterface = ModelInterface(bound.model);
  // A borrowed pointer, valid as long as modelInterface holds its reference.
  IUnknown* foreign = modelInterface.Get();

  IUnknown* out = nullptr;
  EXPECT_EQ(rv->AddShape(nullptr, &out), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(rv->AddShape(foreign, &out), E_UNEXPECTED);
  // The curve is a genuine wrapper but not of a shape, and it is refused with the same code as a
  // foreign object.
  EXPECT_EQ(rv->AddShape(curve.Get(), &out), E_UNEXPECTED);
  EXPECT_EQ(bound.TopCount(), 0);

  EXPECT_EQ(rv->AddShape(shape.Get(), nullptr), S_OK);  // the entity stays in the model
  EXPECT_EQ(bound.TopCount(), 1);
  ASSERT_EQ(rv->AddShape(shape.Get(), &out), S_OK);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(bound.TopCount(), 2);
  ComPtr<IUnknown> standard;
  EXPECT_EQ(out->QueryInterface(IID_IRV_Standard_Object, reinterpret_cast<void**>(standard.Out())), S_OK);
  out->Release();

  // Clears the pointer just released, so that the later null check tells whether AddGeometry wrote
  // to it.
  out = nullptr;
  EXPECT_EQ(rv->AddGeometry(nullptr, &out), DISP_E_PARAMNOTOPTIONAL);
  // Succeeds because no entity is asked for. The same curve fails below once an output is given,
  // since there is then no entity to return.
  EXPECT_EQ(rv->AddGeometry(curve.Get(), nullptr), S_OK);
  EXPECT_EQ(rv->AddGeometry(foreign, &out), E_UNEXPECTED);
  // A curve is accepted but no entity results.
  EXPECT_EQ(rv->AddGeometry(curve.Get(), &out), E_UNEXPECTED);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(bound.TopCount(), 2);
  EXPECT_EQ(rv->Reserved5(), E_NOTIMPL);

  // Without a context a wrapper is refused.
  ModelRV bare;
  ComPtr<IRV_Model> bareRV;
  ASSERT_EQ(bare.QueryInterface(IID_IRV_Model, reinterpret_cast<void**>(bareRV.Out())), S_OK);
  EXPECT_EQ(bareRV->AddShape(shape.Get(), &out), E_UNEXPECTED);
  bareRV.Reset();
}

// With a viewer a curve wrapper (reached through its geometry tear-off) becomes a displayed
// document entry, and still no entity results; a foreign object records nothing.
TEST(ModelRV_IRV_Model, AddGeometryRecordsTheCurveWithAViewer) {
  qvtest::Scene scene;
  ComPtr<IRV_Model> rv;
  ASSERT_EQ(ModelRV::GetEx(scene.model, false)->QueryInterface(IID_IRV_Model, reinterpret_cast<void**>(rv.Out())),
            S_OK);
  auto* curveOI = QV::NewWrapper<QV::Geom_CurveOI>();
  ASSERT_NE(curveOI, nullptr);
  curveOI->Val() = new Geom_Circle(gp_Ax2(), 4);
  ComPtr<IUnknown> curve = Wrapper(curveOI);
  ComPtr<IUnknown> modelInterface = ModelInterface(scene.model);

  IUnknown* out = nullptr;
  // Runs before the curve is added, while the document is still empty. Both calls return the same
  // code, so only the labels and the displayed objects tell a refused object from a recorded
  // curve.
  EXPECT_EQ(rv->AddGeometry(modelInterface.Get(), &out), E_UNEXPECTED);
  EXPECT_TRUE(scene.doc.NamedLabels().empty());
  EXPECT_EQ(rv->AddGeometry(curve.Get(), &out), E_UNEXPECTED);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(scene.doc.NamedLabels().size(), 1u);
  EXPECT_EQ(scene.Displayed().Size(), 1);
  EXPECT_TRUE(scene.model->GetEntityList().empty());
}

// ---- The change listener ----------------------------------------------------------------------------

// A deletion notice takes the entity's shape out of the viewer, a reset every shape; a notice
// with other codes is ignored.
TEST(ModelRV_Notify, DeletionNoticesReachTheViewer) {
  Handle(TOcaf_Application) app = qvtest::OcafApplication();
  qvtest::Viewer viewer;
  qvtest::RegisterBRep();
  QV::DocumentAdaptorRV adaptor;
  app->NewDocument("XmlOcaf", adaptor.Document());
  auto* model = new Model;
  auto* context = new QV::ContextAdaptor(viewer.context, model, &adaptor);
  auto displayed = [&] {
    AIS_ListOfInteractive objects;
    viewer.context->DisplayedObjects(objects);
    return objects.Size();
  };
  // Holds one reference per entity, which keeps the pointers valid after RemoveEntity and Reset
  // have taken the entities out of the model.
  std::vector<Entity*> entities;
  for (double dx : {0.0, 20.0, 40.0}) {
    TopoDS_Shape box = qvtest::BoxAt(gp_Pnt(dx, 0, 0), 5);
    Entity* e = context->AddShape(box, nullptr, false);
    // AddShape called this way displays nothing, so each shape is shown by hand. The presentation
    // is built on the entity's own shape, which lets a deletion notice find it in the viewer.
    viewer.context->Display(new AIS_Shape(BRepOf(e)->TDS()), false);
    entities.push_back(e);
  }
  ASSERT_EQ(displayed(), 3);

  model->Notify(QV::kNoticeDeleted, entities[0]);  // codes 17, 0, 0, 0: ignored
  EXPECT_EQ(displayed(), 3);
  EXPECT_TRUE(model->RemoveEntity(entities[0]));  // 17, 1, 4, 2 with the entity
  EXPECT_EQ(displayed(), 2);
  model->Reset();  // 17, 1, 4, 2 without entity
  EXPECT_EQ(displayed(), 0);
  for (Entity* e : entities) e->Release();

  // The model goes first, while its context still exists, then the context, and last the document
  // that the adaptor refers to.
  model->Release();
  delete context;
  app->Close(adaptor.Document());
}

// ---- Presentation entities ----------------------------------------------------------------------------

TEST(ModelRV_Presentation, CurvesAndSurfaces) {
  qvtest::RegisterBRep();
  Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(), 3);
  Handle(Geom2d_Curve) line2d = new Geom2d_Line(gp_Lin2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
  // A line has no ends, so it is trimmed to the parameters 0 to 5. With the origin at 0 and
  // direction (1, 0), the last vertex of the edge must lie at X = 5, as checked below.
  Handle(Geom2d_Curve) segment = new Geom2d_TrimmedCurve(line2d, 0, 5);
  Handle(Geom_Surface) plane = new Geom_Plane(gp_Pln());
  Handle(Geom_Curve) noCurve;
  Handle(Geom2d_Curve) noCurve2d;
  Handle(Geom_Surface) noSurface;
  EXPECT_EQ(ModelRV::CreateCurvePresentationEntity(noCurve, nullptr), nullptr);
  EXPECT_EQ(ModelRV::Create2dCurvePresentationEntity(noCurve2d, nullptr), nullptr);
  EXPECT_EQ(ModelRV::CreateSurfacePresentationEntity(noSurface, nullptr, nullptr), nullptr);

  Dictionary d;
  Entity* edge = ModelRV::CreateCurvePresentationEntity(circle, &d);
  ASSERT_NE(edge, nullptr);
  // The entity is both returned and stored in the dictionary. It belongs to no model, so the test
  // releases it itself.
  EXPECT_EQ(d.GetPointer("Entity"), edge);
  EXPECT_EQ(edge->GetGeometryType(), "BRep");
  EXPECT_EQ(edge->GetModel(), nullptr);
  EXPECT_EQ(BRepOf(edge)->TDS().ShapeType(), TopAbs_EDGE);

  Entity* edge2d = ModelRV::Create2dCurvePresentationEntity(segment, nullptr);
  ASSERT_NE(edge2d, nullptr);
  const TopoDS_Edge e2 = TopoDS::Edge(BRepOf(edge2d)->TDS());
  double first = 0, last = 0;
  EXPECT_FALSE(BRep_Tool::Curve(e2, first, last).IsNull());  // 3D curve built on z = 0
  EXPECT_NEAR(BRep_Tool::Pnt(TopExp::LastVertex(e2)).X(), 5.0, 1e-7);

  // Differs from the identity, so the comparison below fails if the frame is not passed on to the
  // entity.
  QV::Frame frame;
  frame.Translate(1, 2, 3);
  Entity* face = ModelRV::CreateSurfacePresentationEntity(plane, &frame, nullptr);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(BRepOf(face)->TDS().ShapeType(), TopAbs_FACE);
  EXPECT_TRUE(QV::Frame::IsSame(face->GetFrame(), frame, 1e-12));
  for (Entity* e : {edge, edge2d, face}) e->Release();
}

// From wrappers by their type: a 2D B-spline, a 3D curve, else the surface of the object.
TEST(ModelRV_Presentation, FromWrapperObjects) {
  qvtest::RegisterBRep();
  auto* curveOI = QV::NewWrapper<QV::Geom_CurveOI>();
  curveOI->Val() = new Geom_Circle(gp_Ax2(), 2);
  ComPtr<IUnknown> curve = Wrapper(curveOI);

  TColgp_Array1OfPnt2d poles(1, 2);
  poles(1) = gp_Pnt2d(0, 0);
  poles(2) = gp_Pnt2d(4, 0);
  TColStd_Array1OfReal knots(1, 2);
  knots(1) = 0;
  knots(2) = 1;
  TColStd_Array1OfInteger mults(1, 2);
  // A clamped spline of degree 1: the multiplicities add up to 4, which equals 2 poles + degree 1
  // + 1 as the constructor demands. The curve is the straight segment from (0, 0) to (4, 0).
  mults(1) = mults(2) = 2;
  auto* splineOI = QV::NewWrapper<QV::Geom2d_BSplineCurveOI>();
  splineOI->Val() = new Geom2d_BSplineCurve(poles, knots, mults, 1);
  ComPtr<IUnknown> spline = Wrapper(splineOI);

  auto* planeOI = QV::NewWrapper<QV::Geom_PlaneOI>();
  planeOI->Val() = new Geom_Plane(gp_Pln());
  ComPtr<IUnknown> plane = Wrapper(planeOI);

  struct Case {
    const char* name;
    IUnknown* object;
    TopAbs_ShapeEnum type;
  };
  const Case cases[] = {
      {"3D curve", curve.Get(), TopAbs_EDGE},
      {"2D B-spline", spline.Get(), TopAbs_EDGE},
      {"plane", plane.Get(), TopAbs_FACE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<IObject_QV> object;
    // The wrappers are held as IUnknown, while the factory takes an IObject_QV, so that interface
    // is asked for first.
    ASSERT_EQ(c.object->QueryInterface(IID_IObject_QV, reinterpret_cast<void**>(object.Out())), S_OK);
    Dictionary d;
    Entity* e = ModelRV::CreatePresentationEntity(object.Get(), &d);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(d.GetPointer("Entity"), e);
    EXPECT_EQ(BRepOf(e)->TDS().ShapeType(), c.type);
    e->Release();
  }
  EXPECT_EQ(ModelRV::CreatePresentationEntity(nullptr, nullptr), nullptr);
}

// ---- ReplaceShape ---------------------------------------------------------------------------------------

// The shape is replaced in its document label (same entry) and in the entity.
TEST(ModelRV_ReplaceShape, InTheLabelAndTheEntity) {
  BoundModel bound;
  TopoDS_Shape box = qvtest::Box();
  Entity* e = bound.context->AddShape(box, nullptr, false);
  // Copied before the replacement and then recorded, so that the label and the entity hold the
  // same shape and ReplaceShape can find the label by it.
  const TopoDS_Shape old = BRepOf(e)->TDS();
  bound.context->AddShape(old);  // recorded under 0:1:1
  const TopoDS_Shape cylinder = qvtest::Cylinder();

  bound.Layer()->ReplaceShape(e, cylinder);
  EXPECT_TRUE(BRepOf(e)->TDS().IsSame(cylinder));
  EXPECT_EQ(BRepOf(e)->GetShapeQv()->GetEntity(), e);
  TCollection_AsciiString entry("0:1:1");
  EXPECT_TRUE(bound.adaptor.FindLabelTopol(entry).IsSame(cylinder));
  // Still one child: the new shape went into the existing label instead of a second one beside it.
  EXPECT_EQ(MainChildren(bound.adaptor), 1);
  EXPECT_EQ(BRepOf(e)->GetTag(), "0:1:1");

  // Without a B-rep geometry nothing happens.
  Entity plain;
  bound.Layer()->ReplaceShape(&plain, box);
  bound.Layer()->ReplaceShape(nullptr, box);
  e->Release();
}

// ---- Through the stand-alone application ------------------------------------------------------------------

// A model without layer gets one, with a context, from the stand-alone application; the
// application's bridge outlives the model and binds the next one.
TEST(ModelRV_Standalone, ModelsBoundOneAfterAnother) {
  qvtest::RegisterBRep();
  // Carries the context from the first pass to the second, where the new model must get the very
  // same one.
  QV::ContextAdaptor* shared = nullptr;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* model = new Model;
    Entity* e = ModelRV::AddShape(model, qvtest::Box());
    ASSERT_NE(e, nullptr);
    ModelRV* layer = ModelRV::GetEx(model, false);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->GetContextAdaptor(), nullptr);
    ASSERT_NE(layer->GetDocumentAdaptor(), nullptr);
    if (shared) {
      EXPECT_EQ(layer->GetContextAdaptor(), shared);
    }
    shared = layer->GetContextAdaptor();
    // Asking with true does not make a second layer when the model already has one.
    EXPECT_EQ(ModelRV::GetEx(model, true), layer);
    e->Release();
    model->Release();
    // Releasing the model also detaches its layer from the context, which stays alive and is free
    // for the next model.
    EXPECT_EQ(shared->GetModelRV(), nullptr);
  }
  // Adds no shape: asking for the layer with true is enough to have a new model bound.
  auto* model = new Model;
  EXPECT_NE(ModelRV::GetEx(model, true), nullptr);
  model->Release();
  // Runs after the last model is released and drops the shared stand-alone state, so that later
  // tests in the same process do not inherit it.
  QV::dynaModuleDerezizo.ResetStandalone();
}

}  // namespace
