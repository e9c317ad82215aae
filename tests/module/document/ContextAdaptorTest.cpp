// The context bridge: construction and binding of layer, model and document adaptor; shapes,
// nodes and entities added to the model (recorded in the document with a viewer); entities bound
// again to the document's shapes; tags of another document.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_Transform.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Trsf.hxx>

#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "interfaces/IRV_Model.h"
#include "interfaces/Identifiers.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "module/model/ModelRV.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeQv.h"
#include "tests/module/document/DocumentTestSupport.h"
#include "tests/support/ModuleTestSupport.h"

namespace {

using QV::ContextAdaptor;
using QV::DocumentAdaptorRV;
using QV::Entity;
using QV::Model;
using QV::ModelRV;
using qvtest::BRepOf;

int MainChildren(const DocumentAdaptorRV& adaptor) {
  int n = 0;
  for (TDF_ChildIterator it(adaptor.Document()->Main()); it.More(); it.Next()) ++n;
  return n;
}

TopoDS_Shape Moved(const TopoDS_Shape& shape, double dx) {
  gp_Trsf t;
  t.SetTranslation(gp_Vec(dx, 0, 0));
  return shape.Moved(TopLoc_Location(t));
}

// A model, a document adaptor with a new document and a headless AIS context; the bridge is made
// by each test. Declared so that the model goes before the bridge and the adaptor.
struct ContextAdaptor_Viewer : ::testing::Test {
  Handle(TOcaf_Application) app = qvtest::OcafApplication();
  qvtest::Viewer viewer;
  DocumentAdaptorRV adaptor;
  ContextAdaptor* context = nullptr;
  Model* model = new Model;

  void SetUp() override {
    qvtest::RegisterBRep();
    app->NewDocument("XmlOcaf", adaptor.Document());
  }
  void TearDown() override {
    model->Release();
    delete context;
    app->Close(adaptor.Document());
  }
  void Bind(DocumentAdaptorRV* documentAdaptor) {
    context = new ContextAdaptor(viewer.context, model, documentAdaptor);
  }
};

// ---- Construction and binding -----------------------------------------------------------------

TEST(ContextAdaptor_Construction, LayersTakenOrMade) {
  qvtest::RegisterBRep();
  Handle(AIS_InteractiveContext) none;

  // The AIS form takes the model's existing layer with a reference of its own.
  auto* model = new Model;
  ModelRV* bare = ModelRV::GetEx2(model, true);
  ASSERT_EQ(bare->GetRefCount(), 1);
  DocumentAdaptorRV adaptor;
  auto* taking = new ContextAdaptor(none, model, &adaptor);
  EXPECT_EQ(taking->GetModelRV(), bare);
  EXPECT_EQ(bare->GetRefCount(), 2);
  EXPECT_EQ(bare->GetContextAdaptor(), taking);
  EXPECT_TRUE(bare->IsRegistered());
  EXPECT_EQ(taking->GetDocumentAdaptor(), &adaptor);
  EXPECT_FALSE(taking->OwnsDocumentAdaptor());
  EXPECT_EQ(taking->Mod(), model);

  // A copy shares the layer with its own reference and never owns the document adaptor.
  {
    ContextAdaptor copy(*taking);
    EXPECT_EQ(copy.GetModelRV(), bare);
    EXPECT_EQ(bare->GetRefCount(), 3);
    EXPECT_EQ(copy.GetDocumentAdaptor(), &adaptor);
  }
  EXPECT_EQ(bare->GetRefCount(), 2);
  EXPECT_EQ(bare->GetContextAdaptor(), taking);  // the copy's end leaves the layer's context alone
  delete taking;
  EXPECT_EQ(bare->GetRefCount(), 1);
  EXPECT_EQ(bare->GetContextAdaptor(), nullptr);
  model->Release();

  // The plain form makes a layer and, without one given, a document adaptor of its own.
  auto* second = new Model;
  auto* owning = new ContextAdaptor(second, nullptr);
  EXPECT_TRUE(owning->OwnsDocumentAdaptor());
  ASSERT_NE(owning->GetDocumentAdaptor(), nullptr);
  EXPECT_EQ(ModelRV::GetEx(second, false), owning->GetModelRV());
  {
    ContextAdaptor copy(*owning);
    EXPECT_FALSE(copy.OwnsDocumentAdaptor());
    EXPECT_EQ(copy.GetDocumentAdaptor(), owning->GetDocumentAdaptor());
  }
  ContextAdaptor assigned;
  assigned = *owning;
  EXPECT_FALSE(assigned.OwnsDocumentAdaptor());
  EXPECT_EQ(assigned.GetModelRV(), owning->GetModelRV());
  delete owning;
  EXPECT_EQ(assigned.Mod(), second);  // the assigned copy still holds the layer
  second->Release();
  EXPECT_EQ(assigned.GetModelRV(), nullptr);

  // The default form: a layer of no model; nothing is added.
  ContextAdaptor unbound;
  ASSERT_NE(unbound.GetModelRV(), nullptr);
  EXPECT_EQ(unbound.Mod(), nullptr);
  TopoDS_Shape box = qvtest::Box();
  EXPECT_EQ(unbound.AddShape(box, nullptr, false), nullptr);
  TCollection_AsciiString entry("0:1:1");
  EXPECT_TRUE(unbound.FindLabelTopol(entry).IsNull());
}

TEST(ContextAdaptor_Construction, AttachAndQueryInterface) {
  qvtest::RegisterBRep();
  auto* model = new Model;
  ContextAdaptor context;
  ModelRV* layer = context.GetModelRV();
  DocumentAdaptorRV adaptor;
  context.Attach(Handle(AIS_InteractiveContext)(), model, &adaptor);
  EXPECT_EQ(context.GetModelRV(), layer);
  EXPECT_EQ(context.Mod(), model);
  EXPECT_EQ(ModelRV::GetEx(model, false), layer);
  EXPECT_EQ(context.GetDocumentAdaptor(), &adaptor);

  // IRV_Model through the bridge: the layer's part, counted on the model.
  IUnknown* part = nullptr;
  ASSERT_EQ(context.QueryInterface(IID_IRV_Model, reinterpret_cast<void**>(&part)), S_OK);
  EXPECT_EQ(model->GetRefCount(), 2);
  void* impl = nullptr;
  EXPECT_EQ(layer->QueryInterface(IID_ImplPointer, &impl), S_OK);
  EXPECT_EQ(impl, layer);
  part->Release();
  EXPECT_EQ(model->GetRefCount(), 1);

  model->Release();
  EXPECT_EQ(context.GetModelRV(), nullptr);
  void* out = &out;
  EXPECT_EQ(context.QueryInterface(IID_IRV_Model, &out), E_NOINTERFACE);
}

// A document adaptor of the bridge's own is destroyed when Attach replaces it or Construct
// forgets it, and kept when an assignment hands it back; the borrowed adaptor that replaces it is
// never destroyed by the bridge (the sanitizer build checks these).
TEST(ContextAdaptor_Construction, OwnAdaptorReplacedOrForgotten) {
  auto* model = new Model;
  DocumentAdaptorRV borrowed;
  {
    ContextAdaptor replaced(model, nullptr);
    ASSERT_TRUE(replaced.OwnsDocumentAdaptor());
    replaced.Attach(Handle(AIS_InteractiveContext)(), model, &borrowed);
    EXPECT_FALSE(replaced.OwnsDocumentAdaptor());
    EXPECT_EQ(replaced.GetDocumentAdaptor(), &borrowed);
    EXPECT_EQ(replaced.Mod(), model);

    // Assigned one of its copies, the owner keeps its adaptor (and destroys it at its end).
    ContextAdaptor owner(model, nullptr);
    DocumentAdaptorRV* own = owner.GetDocumentAdaptor();
    {
      ContextAdaptor copy(owner);
      owner = copy;
    }
    EXPECT_TRUE(owner.OwnsDocumentAdaptor());
    EXPECT_EQ(owner.GetDocumentAdaptor(), own);

    ContextAdaptor forgotten(model, nullptr);
    forgotten.Construct();
    EXPECT_EQ(forgotten.GetDocumentAdaptor(), nullptr);
    EXPECT_FALSE(forgotten.OwnsDocumentAdaptor());
    EXPECT_TRUE(forgotten.GetAISContext().IsNull());
  }
  EXPECT_EQ(model->GetModelRV(), nullptr);  // both bridges gave their layers back
  model->Release();
}

// ---- Adding -------------------------------------------------------------------------------------

// With a viewer the shape is recorded once however often it is added; each call makes an entity.
TEST_F(ContextAdaptor_Viewer, AddShapeTwiceRecordsOnceMakesTwoEntities) {
  Bind(&adaptor);
  TopoDS_Shape box = qvtest::Box();
  Entity* first = context->AddShape(box, nullptr, false);
  Entity* second = context->AddShape(box, nullptr, false);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(MainChildren(adaptor), 1);
  EXPECT_EQ(model->GetEntityList().size(), 2u);
  EXPECT_EQ(first->GetRefCount(), 2);  // the model's and the caller's
  EXPECT_EQ(first->GetModel(), model);
  EXPECT_EQ(BRepOf(first)->GetShapeQv()->GetEntity(), first);
  EXPECT_NE(first->GetAppearance(2), nullptr);  // default appearances
  first->Release();
  second->Release();
}

// With a viewer but no document adaptor nothing is made (the geometry made first is freed).
TEST_F(ContextAdaptor_Viewer, AddWithoutDocumentAdaptorMakesNothing) {
  Bind(nullptr);
  TopoDS_Shape box = qvtest::Box();
  EXPECT_EQ(context->AddShape(box, nullptr, false), nullptr);
  Entity* entity = qvtest::BRepEntity(box);
  context->AddEntity(entity, nullptr, true);
  EXPECT_TRUE(model->GetEntityList().empty());
  EXPECT_EQ(entity->GetRefCount(), 1);
  entity->Release();
}

TEST_F(ContextAdaptor_Viewer, AddEntityRecordsTagAndIndex) {
  Bind(&adaptor);
  Handle(AIS_Shape) shown = new AIS_Shape(qvtest::Cylinder());
  viewer.context->Display(shown, false);
  Entity* entity = qvtest::BRepEntity(Moved(qvtest::Box(), 7));
  context->AddEntity(entity, nullptr, true);
  EXPECT_EQ(entity->GetRefCount(), 2);  // the passed one, taken over, and one for the caller
  EXPECT_EQ(model->FindEntity(entity, false), 0);
  QV::BRepGeometry* geometry = BRepOf(entity);
  EXPECT_EQ(geometry->GetTag(), "0:1:1");
  EXPECT_EQ(geometry->GetLabelIndex(), 0);  // one displayed object
  // updateFrame: the placement moved into the entity's frame.
  EXPECT_TRUE(geometry->TDS().Location().IsIdentity());
  EXPECT_NEAR(entity->GetFrame().GetOrigin()[0], 7.0, 1e-9);
  entity->Release();
}

// An entity that has a place already is refused where it is asked to go (at top level, under
// another entity, under its own child); the caller still holds its one reference and the entity
// keeps its place.
TEST(ContextAdaptor_AddEntity, RefusedEntityKeepsTheCallersReference) {
  qvtest::BoundModel bound;
  TopoDS_Shape box = qvtest::Box();
  TopoDS_Shape cylinder = qvtest::Cylinder();
  Entity* top = bound.context->AddShape(box, nullptr, false);
  Entity* child = bound.context->AddShape(cylinder, top, false);
  ASSERT_NE(top, nullptr);
  ASSERT_NE(child, nullptr);
  struct Case {
    const char* name;
    Entity* entity;
    Entity* parent;
  };
  const Case cases[] = {
      {"top-level entity again at top level", top, nullptr},
      {"child at top level", child, nullptr},
      {"child under its parent again", child, top},
      {"parent under its own child", top, child},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t count = c.entity->GetRefCount();  // its place's and the test's
    Entity* parent = c.entity->GetParent();
    bound.context->AddEntity(c.entity, c.parent, false);
    EXPECT_EQ(c.entity->GetRefCount(), count);
    EXPECT_EQ(c.entity->GetParent(), parent);
    EXPECT_EQ(bound.TopCount(), 1);
    EXPECT_EQ(bound.FlatCount(), 2);
  }
  top->Release();
  child->Release();
  EXPECT_EQ(bound.model->FindEntity(child, true), 1);  // the model's references remain
}

// Without a viewer nothing is recorded; a child takes its parent's frame, a top-level entity the
// shape's placement.
TEST(ContextAdaptor_AddShape, FramesAndParents) {
  qvtest::BoundModel bound;
  TopoDS_Shape moved = Moved(qvtest::Box(), 5);
  Entity* top = bound.context->AddShape(moved, nullptr, false);
  ASSERT_NE(top, nullptr);
  EXPECT_NEAR(top->GetFrame().GetOrigin()[0], 5.0, 1e-9);
  EXPECT_TRUE(BRepOf(top)->TDS().Location().IsIdentity());
  EXPECT_EQ(MainChildren(bound.adaptor), 0);

  TopoDS_Shape cylinder = qvtest::Cylinder();
  Entity* child = bound.context->AddShape(cylinder, top, false);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetParent(), top);
  EXPECT_EQ(child->GetModel(), bound.model);
  EXPECT_NEAR(child->GetFrame().GetOrigin()[0], 5.0, 1e-9);
  EXPECT_EQ(bound.TopCount(), 1);
  EXPECT_EQ(bound.FlatCount(), 2);
  top->Release();
  child->Release();
}

// A node becomes an entity without a reference for the caller and without a document record.
TEST_F(ContextAdaptor_Viewer, AddShapeQvTakesTheNode) {
  Bind(&adaptor);
  QV::ShapeQv* node = QV::ShapeQv::Create(qvtest::Box(), nullptr, nullptr);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(context->AddShapeQv(nullptr, nullptr, false), nullptr);
  Entity* entity = context->AddShapeQv(node, nullptr, false);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->GetRefCount(), 1);  // the model's only
  EXPECT_EQ(BRepOf(entity)->GetShapeQv(), node);
  EXPECT_EQ(node->GetEntity(), entity);
  EXPECT_EQ(MainChildren(adaptor), 0);
  node->Release();  // the creation reference; the geometry holds its own
}

// ---- Binding again to the document's shapes ----------------------------------------------------------

// Without a viewer (or one showing nothing) each tagged entity whose tag is found gets the stored
// shape; an entity without tag, or with a tag of no label, keeps its own. A viewer that displays
// objects binds nothing again; resetLocations clears every listed shape's location.
TEST_F(ContextAdaptor_Viewer, MapOCCShapesBindsByTag) {
  for (bool displaying : {false, true}) {
    SCOPED_TRACE(displaying ? "viewer displays" : "viewer empty");
    Model* m = new Model;
    ContextAdaptor bridge(viewer.context, m, &adaptor);
    const TopoDS_Shape stored = qvtest::Cylinder(3, 4);
    TCollection_AsciiString entry;
    TDF_Tool::Entry(adaptor.AddShapeTopol(stored), entry);

    Entity* tagged = qvtest::AddBRep(*m, Moved(qvtest::Box(), 2));
    BRepOf(tagged)->SetTag(entry);
    Entity* lost = qvtest::AddBRep(*m, qvtest::Box());
    BRepOf(lost)->SetTag("0:1:77");
    Entity* untagged = qvtest::AddBRep(*m, Moved(qvtest::Box(), 3));
    const TopoDS_Shape lostShape = BRepOf(lost)->TDS();

    Handle(AIS_Shape) shown = new AIS_Shape(qvtest::Box());
    if (displaying) viewer.context->Display(shown, false);
    bridge.MapOCCShapes(false);
    EXPECT_EQ(BRepOf(tagged)->TDS().IsSame(stored), !displaying);
    EXPECT_TRUE(BRepOf(lost)->TDS().IsSame(lostShape));
    if (!displaying) {
      EXPECT_EQ(BRepOf(tagged)->GetShapeQv()->GetEntity(), tagged);
    }

    EXPECT_FALSE(BRepOf(untagged)->TDS().Location().IsIdentity());
    bridge.MapOCCShapes(true);
    for (Entity* e : {tagged, lost, untagged}) EXPECT_TRUE(BRepOf(e)->TDS().Location().IsIdentity());
    if (displaying) viewer.context->Remove(shown, false);
    m->Release();
  }
}

// A tag recorded for another document is cleared; one of this document, or of no known
// document, stays.
TEST(ContextAdaptor_ResetImportedTags, OnlyTagsOfAnotherDocument) {
  qvtest::BoundModel bound;
  DocumentAdaptorRV other;
  struct Case {
    const char* name;
    const char* tag;
    DocumentAdaptorRV* recorded;
    bool cleared;
  };
  const Case cases[] = {
      {"another document", "0:1:1", &other, true},
      {"this document", "0:1:1", &bound.adaptor, false},
      {"no document recorded", "0:1:1", nullptr, false},
      {"no tag", "", &other, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QV::BRepGeometry geometry(qvtest::Box());
    geometry.SetTag(c.tag);
    geometry.SetDocument(c.recorded);
    bound.context->ResetImportedTags(&geometry);
    EXPECT_EQ(geometry.GetTag().IsEmpty(), c.cleared || !*c.tag);
    EXPECT_EQ(geometry.GetDocument(), c.cleared ? nullptr : c.recorded);
  }
  bound.context->ResetImportedTags(nullptr);

  // A bridge without a document adaptor leaves every tag.
  ContextAdaptor unbound;
  QV::BRepGeometry geometry(qvtest::Box());
  geometry.SetTag("0:1:1");
  geometry.SetDocument(&other);
  unbound.ResetImportedTags(&geometry);
  EXPECT_EQ(geometry.GetTag(), "0:1:1");
}

}  // namespace
