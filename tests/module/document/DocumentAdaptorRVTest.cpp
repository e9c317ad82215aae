// The document adaptor on real "XmlOcaf" documents of the module's OCAF application: shapes
// recorded under Main and found again by TShape, the label walk, curve presentations on a
// headless AIS context, and the tags of a model's B-rep entities.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_Name.hxx>
#include <TNaming_Builder.hxx>
#include <TNaming_NamedShape.hxx>
#include <TPrsStd_AISPresentation.hxx>
#include <TPrsStd_AISViewer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "interfaces/Identifiers.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "module/model/ModelRV.h"
#include "shape/geometry/BRepGeometry.h"
#include "tests/module/document/DocumentTestSupport.h"

using namespace QV;
using qvtest::AddBRep;
using qvtest::BRepOf;

namespace {

TopoDS_Shape BoxShape() { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); }
TopoDS_Shape Cylinder() { return BRepPrimAPI_MakeCylinder(5.0, 12.0).Shape(); }
TopoDS_Shape Sphere() { return BRepPrimAPI_MakeSphere(4.0).Shape(); }

std::string Text(const TCollection_AsciiString& s) { return s.ToCString(); }

using Doc = qvtest::OcafDoc;

// A label under `parent` at the tag, made when missing, holding the shape.
TDF_Label Store(const TDF_Label& parent, int tag, const TopoDS_Shape& shape) {
  const TDF_Label label = parent.FindChild(tag, true);
  TNaming_Builder(label).Generated(shape);
  return label;
}

}  // namespace

// ---- Recording shapes ------------------------------------------------------------------------

// Three shapes get 0:1:1, 0:1:2 and 0:1:3 in order of recording; recording one again adds no
// label, recording it through AddShapeTopol always does. The answer is always a null handle.
TEST(DocumentAdaptorRV_Record, LabelsInOrderOfRecordingAndNoSecondLabel) {
  Doc doc;
  const TopoDS_Shape shapes[] = {BoxShape(), Cylinder(), Sphere()};
  for (const TopoDS_Shape& s : shapes) EXPECT_TRUE(doc.adaptor.AddShape(s).IsNull());
  EXPECT_EQ(Text(doc.adaptor.FindShape(shapes[0])), "0:1:1");
  EXPECT_EQ(Text(doc.adaptor.FindShape(shapes[1])), "0:1:2");
  EXPECT_EQ(Text(doc.adaptor.FindShape(shapes[2])), "0:1:3");

  EXPECT_TRUE(doc.adaptor.AddShape(shapes[0]).IsNull());
  EXPECT_TRUE(doc.adaptor.AddShape(shapes[1].Reversed()).IsNull()) << "the same TShape";
  EXPECT_EQ(doc.NamedLabels(), (std::vector<std::string>{"0:1:1", "0:1:2", "0:1:3"}));

  const TDF_Label again = doc.adaptor.AddShapeTopol(shapes[0]);
  TCollection_AsciiString entry;
  TDF_Tool::Entry(again, entry);
  EXPECT_EQ(Text(entry), "0:1:4");
  EXPECT_EQ(Text(doc.adaptor.FindShape(shapes[0])), "0:1:1") << "the first match wins";

  // Nothing for a null shape, nor without a document.
  doc.adaptor.AddShape(TopoDS_Shape());
  EXPECT_EQ(doc.NamedLabels().size(), 4u);
  DocumentAdaptorRV bare;
  EXPECT_TRUE(bare.AddShape(shapes[0]).IsNull());
  EXPECT_TRUE(bare.AddShapeTopol(shapes[0]).IsNull());
  EXPECT_TRUE(bare.FindShape(shapes[0]).IsEmpty());
}

// Recording a geometry copies the entry of its shape's label into its tag; a null geometry, and
// a geometry without shape, leave everything as it was.
TEST(DocumentAdaptorRV_Record, AGeometryGetsTheEntryAsItsTag) {
  Doc doc;
  doc.adaptor.AddShape(Sphere());
  BRepGeometry box(BoxShape());
  box.SetByVal(true);
  doc.adaptor.AddShape(&box);
  EXPECT_EQ(Text(box.GetTag()), "0:1:2");
  doc.adaptor.AddShape(&box);
  EXPECT_EQ(Text(box.GetTag()), "0:1:2");

  BRepGeometry empty;
  empty.SetByVal(true);
  empty.SetTag("0:1:7");
  doc.adaptor.AddShape(&empty);
  EXPECT_EQ(Text(empty.GetTag()), "0:1:7");
  doc.adaptor.AddShape(static_cast<BRepGeometry*>(nullptr));
  EXPECT_EQ(doc.NamedLabels().size(), 2u);
}

// ---- Finding -----------------------------------------------------------------------------------

// Only the TShape is compared: a moved or reversed shape finds the stored label; a sub-shape or
// another shape does not. The walk is depth-first from Main, a label before its children, the
// children in ascending tag order, and a gap in the tags does not end it.
TEST(DocumentAdaptorRV_Find, DepthFirstByTShape) {
  Doc doc;
  const TopoDS_Shape box = BoxShape(), cylinder = Cylinder(), sphere = Sphere();
  const TopoDS_Shape face = TopExp_Explorer(box, TopAbs_FACE).Current();
  gp_Trsf move;
  move.SetTranslation(gp_Vec(5.0, 0.0, -2.0));

  Store(doc.Main(), 1, box);
  Store(doc.Main().FindChild(1), 3, face);  // 0:1:1:3, under the box
  Store(doc.Main(), 2, cylinder);
  Store(doc.Main(), 6, face);    // the same face again, after a gap
  Store(doc.Main(), 9, sphere);  // only after gaps

  struct Case {
    const char* what;
    TopoDS_Shape shape;
    const char* entry;
  };
  const Case cases[] = {
      {"the box", box, "0:1:1"},
      {"moved", box.Moved(TopLoc_Location(move)), "0:1:1"},
      {"reversed", cylinder.Reversed(), "0:1:2"},
      {"moved and reversed", cylinder.Moved(TopLoc_Location(move)).Reversed(), "0:1:2"},
      {"a child label before a later sibling", face, "0:1:1:3"},
      {"after gaps in the tags", sphere, "0:1:9"},
      {"a sub-shape stored nowhere", TopExp_Explorer(sphere, TopAbs_FACE).Current(), ""},
      {"another shape", BoxShape(), ""},
      {"a null shape", TopoDS_Shape(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Text(doc.adaptor.FindShape(c.shape)), c.entry);
    const TDF_Label label = doc.adaptor.FindLabel(c.shape);
    EXPECT_EQ(label.IsNull(), std::string(c.entry).empty());
    if (!label.IsNull()) {
      EXPECT_TRUE(doc.adaptor.HasShape(label, c.shape));
    }
    const Handle(AIS_Shape) presentation = c.shape.IsNull() ? Handle(AIS_Shape)() : new AIS_Shape(c.shape);
    EXPECT_EQ(Text(doc.adaptor.FindShape(presentation)), c.entry);
    EXPECT_EQ(doc.adaptor.FindLabel(presentation), label);
  }

  // From a label of the caller's: the label itself first, then only its descendants.
  const TDF_Label boxLabel = doc.Main().FindChild(1);
  EXPECT_EQ(Text(doc.adaptor.FindShape(box, boxLabel)), "0:1:1");
  EXPECT_EQ(Text(doc.adaptor.FindShape(face, doc.Main().FindChild(6))), "0:1:6");
  EXPECT_TRUE(doc.adaptor.FindShape(cylinder, boxLabel).IsEmpty());
  EXPECT_TRUE(doc.adaptor.FindDescendantLabel(cylinder, TDF_Label()).IsNull());
  EXPECT_FALSE(doc.adaptor.HasShape(boxLabel, cylinder));
  EXPECT_FALSE(doc.adaptor.HasShape(doc.Main(), box)) << "Main carries no named shape";
}

// The shape under an entry is the named shape's current one (a replaced shape's new one); an
// entry without label or without named shape gives an empty shape, and no label is created.
TEST(DocumentAdaptorRV_Find, ShapeUnderAnEntry) {
  Doc doc;
  const TopoDS_Shape box = BoxShape(), cylinder = Cylinder(), sphere = Sphere();
  doc.adaptor.AddShape(box);
  doc.adaptor.AddShape(cylinder);
  TNaming_Builder(doc.Main().FindChild(2)).Modify(cylinder, sphere);  // a replaced shape
  doc.Main().FindChild(4, true);                                      // a label without shape

  struct Case {
    const char* entry;
    TopoDS_Shape shape;  // null: none
  };
  const Case cases[] = {
      {"0:1:1", box},  {"0:1:2", sphere}, {"0:1:4", {}}, {"0:1:3", {}},
      {"0:1:1:5", {}}, {"0:7", {}},       {"", {}},      {"x:y", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    TCollection_AsciiString entry(c.entry);
    const TopoDS_Shape found = doc.adaptor.FindLabelTopol(entry);
    TDF_Label label;
    const TopoDS_Shape found2 = doc.adaptor.FindLabelTopol2(entry, label);
    if (c.shape.IsNull()) {
      EXPECT_TRUE(found.IsNull());
      EXPECT_TRUE(found.TShape().IsNull());
      EXPECT_TRUE(found2.IsNull());
    } else {
      EXPECT_TRUE(found.IsEqual(c.shape));
      EXPECT_TRUE(found2.IsEqual(c.shape));
      TCollection_AsciiString back;
      TDF_Tool::Entry(label, back);
      EXPECT_EQ(Text(back), c.entry);
    }
  }
  TDF_Label missing;
  TDF_Tool::Label(doc.adaptor.Document()->GetData(), "0:1:3", missing, false);
  EXPECT_TRUE(missing.IsNull()) << "looking up an entry creates no label";
  EXPECT_EQ(Text(doc.adaptor.FindShape(sphere)), "0:1:2") << "the current shape is the replacement";
  EXPECT_TRUE(doc.adaptor.FindShape(cylinder).IsEmpty());

  DocumentAdaptorRV bare;
  TCollection_AsciiString entry("0:1:1");
  EXPECT_TRUE(bare.FindLabelTopol(entry).IsNull());
}

// ---- Curve presentations ----------------------------------------------------------------------

// A curve becomes a displayed presentation label: its name, the named shape of its edge, a
// presentation on the named-shape driver and the display flag 1; the answer is the presentation,
// shown by the document's AIS context. Anything but a curve gives null and changes nothing.
TEST(DocumentAdaptorRV_Presentation, ACurveBecomesADisplayedLabel) {
  qvtest::Viewer viewer;
  Doc doc;
  TPrsStd_AISViewer::New(doc.Main(), viewer.context);
  doc.adaptor.AddShape(BoxShape());

  Handle(Geom_Geometry) circle = new Geom_Circle(gp_Ax2(), 3.0);
  const Handle(AIS_Shape) shown = doc.adaptor.AddGeometry(circle);
  ASSERT_FALSE(shown.IsNull());
  const TDF_Label label = doc.Main().FindChild(2, false);
  ASSERT_FALSE(label.IsNull());
  Handle(TDataStd_Name) name;
  ASSERT_TRUE(label.FindAttribute(TDataStd_Name::GetID(), name));
  EXPECT_EQ(TCollection_AsciiString(name->Get()), "New Entity");
  Handle(TPrsStd_AISPresentation) presentation;
  ASSERT_TRUE(label.FindAttribute(TPrsStd_AISPresentation::GetID(), presentation));
  EXPECT_EQ(presentation->GetDriverGUID(), TNaming_NamedShape::GetID());
  Handle(TDataStd_Integer) flag;
  ASSERT_TRUE(label.FindAttribute(TDataStd_Integer::GetID(), flag));
  EXPECT_EQ(flag->Get(), 1);
  TCollection_AsciiString entry("0:1:2");
  const TopoDS_Shape edge = doc.adaptor.FindLabelTopol(entry);
  ASSERT_EQ(edge.ShapeType(), TopAbs_EDGE);
  EXPECT_TRUE(shown->Shape().IsSame(edge));
  EXPECT_EQ(shown->GetOwner(), presentation);
  EXPECT_TRUE(viewer.context->IsDisplayed(shown));

  Handle(Geom_Geometry) plane = new Geom_Plane(gp_Ax3());
  EXPECT_TRUE(doc.adaptor.AddGeometry(plane).IsNull());
  Handle(Geom_Geometry) none;
  EXPECT_TRUE(doc.adaptor.AddGeometry(none).IsNull());
  EXPECT_TRUE(doc.Main().FindChild(3, false).IsNull()) << "no label for a surface";
}

// RemoveAll forgets every attribute under Main; the viewer attribute is on the root label and
// stays, and forgetting a presentation erases its object from the AIS context.
TEST(DocumentAdaptorRV_Presentation, RemoveAllEmptiesMainAndKeepsTheViewer) {
  qvtest::Viewer viewer;
  Doc doc;
  TPrsStd_AISViewer::New(doc.Main(), viewer.context);
  doc.adaptor.AddShape(BoxShape());
  Handle(Geom_Geometry) circle = new Geom_Circle(gp_Ax2(), 3.0);
  const Handle(AIS_Shape) shown = doc.adaptor.AddGeometry(circle);
  ASSERT_TRUE(viewer.context->IsDisplayed(shown));

  doc.adaptor.RemoveAll();
  EXPECT_TRUE(doc.NamedLabels().empty());
  for (TDF_ChildIterator it(doc.Main(), true); it.More(); it.Next()) EXPECT_EQ(it.Value().NbAttributes(), 0);
  EXPECT_FALSE(viewer.context->IsDisplayed(shown));
  Handle(TPrsStd_AISViewer) found;
  EXPECT_TRUE(TPrsStd_AISViewer::Find(doc.Main(), found));
  EXPECT_EQ(found->GetInteractiveContext(), viewer.context);

  DocumentAdaptorRV bare;
  bare.RemoveAll();
}

// ---- The model's shapes ----------------------------------------------------------------------

// Every B-rep entity of the model, children too, records this document when it has none and
// gets the entry of its shape's label as its tag, its shape recorded when it is not stored yet.
// A tag already set stays; an entity without shape gets the document but no tag.
TEST(DocumentAdaptorRV_Model, UpdateOccDataTagsEveryBRepEntity) {
  Doc doc;
  Doc other;
  const TopoDS_Shape cylinder = Cylinder();
  doc.adaptor.AddShape(cylinder);  // 0:1:1, stored before

  Model model;
  Entity* box = AddBRep(model, BoxShape());
  Entity* cyl = AddBRep(model, cylinder);
  Entity* tagged = AddBRep(model, Sphere());
  BRepOf(tagged)->SetTag("0:1:9");
  BRepOf(tagged)->SetDocument(&other.adaptor);
  Entity* child = qvtest::BRepEntity(BoxShape());
  ASSERT_TRUE(model.AddEntityEx(child, box, true));
  auto* empty = new Entity("BRep");
  model.AddEntity(empty, -1);

  doc.adaptor.UpdateOccData(&model);
  EXPECT_EQ(Text(BRepOf(cyl)->GetTag()), "0:1:1");
  EXPECT_EQ(Text(BRepOf(box)->GetTag()), "0:1:2");
  EXPECT_EQ(Text(BRepOf(child)->GetTag()), "0:1:3");
  EXPECT_EQ(Text(BRepOf(tagged)->GetTag()), "0:1:9");
  EXPECT_TRUE(BRepOf(empty)->GetTag().IsEmpty());
  for (Entity* e : {box, cyl, child, empty}) EXPECT_EQ(BRepOf(e)->GetDocument(), &doc.adaptor);
  EXPECT_EQ(BRepOf(tagged)->GetDocument(), &other.adaptor);
  EXPECT_EQ(doc.NamedLabels(), (std::vector<std::string>{"0:1:1", "0:1:2", "0:1:3"}));

  // A second run changes nothing.
  doc.adaptor.UpdateOccData(&model);
  EXPECT_EQ(doc.NamedLabels().size(), 3u);
  doc.adaptor.UpdateOccData(nullptr);
}

// UpdateDocument leaves Main with exactly one labelled shape per B-rep entity, whatever it held
// before, and every tag names its entity's label; IsValid then holds until a tag or a label goes.
TEST(DocumentAdaptorRV_Model, UpdateDocumentAndIsValid) {
  qvtest::Viewer viewer;
  Doc doc;
  TPrsStd_AISViewer::New(doc.Main(), viewer.context);
  doc.adaptor.AddShape(Sphere());  // not the model's
  Handle(Geom_Geometry) circle = new Geom_Circle(gp_Ax2(), 3.0);
  doc.adaptor.AddGeometry(circle);

  Model model;
  Entity* box = AddBRep(model, BoxShape());
  Entity* cyl = AddBRep(model, Cylinder());
  Entity* child = qvtest::BRepEntity(BoxShape());
  ASSERT_TRUE(model.AddEntityEx(child, box, true));
  EXPECT_FALSE(doc.adaptor.IsValid(&model)) << "no entity has its tag yet";

  doc.adaptor.UpdateDocument(&model);
  EXPECT_EQ(doc.NamedLabels().size(), 3u);
  for (Entity* e : {box, cyl, child}) {
    TCollection_AsciiString tag = BRepOf(e)->GetTag();
    ASSERT_FALSE(tag.IsEmpty());
    EXPECT_TRUE(doc.adaptor.FindLabelTopol(tag).IsSame(BRepOf(e)->TDS()));
  }
  EXPECT_TRUE(doc.adaptor.IsValid(&model));
  EXPECT_FALSE(doc.adaptor.IsValid(nullptr));
  EXPECT_FALSE(doc.adaptor.IsValid()) << "no context bridge";

  const TCollection_AsciiString kept = BRepOf(cyl)->GetTag();
  BRepOf(cyl)->SetTag("0:1:8");
  EXPECT_FALSE(doc.adaptor.IsValid(&model)) << "a tag changed";
  BRepOf(cyl)->SetTag(kept);
  EXPECT_TRUE(doc.adaptor.IsValid(&model));
  TCollection_AsciiString entry = kept;
  TDF_Label label;
  doc.adaptor.FindLabelTopol2(entry, label);
  label.ForgetAllAttributes(true);
  EXPECT_FALSE(doc.adaptor.IsValid(&model)) << "a label removed";

  Model plain;
  EXPECT_TRUE(doc.adaptor.IsValid(&plain)) << "no B-rep entity";
  doc.adaptor.UpdateDocument(nullptr);
}

// ---- Binding without a context bridge ---------------------------------------------------------

// Without a context bridge there is nothing to bind to, ask or import from.
TEST(DocumentAdaptorRV_Binding, WithoutAContextBridge) {
  Doc doc;
  Model model;
  AddBRep(model, BoxShape());
  EXPECT_EQ(DocumentAdaptorRV::GetDocAdaptor(nullptr), nullptr);
  EXPECT_EQ(DocumentAdaptorRV::GetDocAdaptor(&model), nullptr) << "a model without layer";

  void* out = &doc;
  EXPECT_EQ(doc.adaptor.QueryInterface(IID_IRV_Model, &out), E_NOINTERFACE);
  EXPECT_EQ(out, &doc) << "the out pointer is not written";

  DocumentAdaptorRV bare;  // no document: Init makes no bridge
  bare.Init(&model);
  EXPECT_EQ(bare.GetContextAdaptor(), nullptr);
  doc.adaptor.Init(nullptr);
  EXPECT_EQ(doc.adaptor.GetContextAdaptor(), nullptr);

  doc.adaptor.ImportEntities(model, nullptr);
  doc.adaptor.ImportEntities(model, &bare);
  EXPECT_TRUE(doc.NamedLabels().empty()) << "a source without context bridge gives nothing";

  // A copy shares the document.
  DocumentAdaptorRV copy(doc.adaptor);
  EXPECT_EQ(copy.Document(), doc.adaptor.Document());
  DocumentAdaptorRV assigned;
  assigned = doc.adaptor;
  EXPECT_EQ(assigned.Document(), doc.adaptor.Document());
}

// ---- Binding a model ---------------------------------------------------------------------------

// The AIS context comes up on OCCT's OpenGL driver without a display: a document that stores it
// in its viewer attribute binds a model with it, the model's B-rep entities get their tags, and
// a shape added through the bridge is recorded and found again by its presentation.
TEST(DocumentAdaptorRV_Binding, TheAISContextOfTheDocumentBindsTheModel) {
  qvtest::Viewer viewer;
  Doc doc;
  TPrsStd_AISViewer::New(doc.Main(), viewer.context);
  auto* model = new Model;
  Entity* box = AddBRep(*model, BoxShape());

  doc.adaptor.Init(model);
  ContextAdaptor* bridge = doc.adaptor.GetContextAdaptor();
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->GetAISContext(), viewer.context);
  EXPECT_EQ(bridge->Mod(), model);
  EXPECT_EQ(bridge->GetDocumentAdaptor(), &doc.adaptor);
  EXPECT_EQ(DocumentAdaptorRV::GetDocAdaptor(model), &doc.adaptor);
  EXPECT_EQ(Text(BRepOf(box)->GetTag()), "0:1:1");
  EXPECT_EQ(BRepOf(box)->GetDocument(), &doc.adaptor);

  TopoDS_Shape cylinder = Cylinder();
  Entity* added = bridge->AddShape(cylinder, nullptr, false);
  ASSERT_NE(added, nullptr);
  TCollection_AsciiString entry = doc.adaptor.FindShape(cylinder);
  EXPECT_EQ(Text(entry), "0:1:2");
  const Handle(AIS_Shape) shown = new AIS_Shape(BRepOf(added)->TDS());
  viewer.context->Display(shown, false);
  AIS_ListOfInteractive displayed;
  viewer.context->DisplayedObjects(displayed);
  EXPECT_EQ(bridge->FindShape(BRepOf(added)->TDS()), shown);
  EXPECT_EQ(Text(doc.adaptor.FindShape(shown)), "0:1:2");
  EXPECT_EQ(bridge->FindLabel(entry, displayed), shown);
  added->Release();
  model->Release();
}

// Later calls switch the bridge to the other model and tag its entities; the adaptor is then
// valid for that model only.
TEST(DocumentAdaptorRV_Binding, InitSwitchesTheBoundModel) {
  Doc doc;
  auto* first = new Model;
  auto* second = new Model;
  AddBRep(*first, BoxShape());
  Entity* other = AddBRep(*second, Cylinder());
  doc.adaptor.Init(first);
  ContextAdaptor* bridge = doc.adaptor.GetContextAdaptor();
  ASSERT_NE(bridge, nullptr);
  EXPECT_TRUE(bridge->GetAISContext().IsNull()) << "a document without viewer attribute";
  EXPECT_TRUE(doc.adaptor.IsValid(first));

  doc.adaptor.Init(second);
  EXPECT_EQ(doc.adaptor.GetContextAdaptor(), bridge);
  EXPECT_EQ(bridge->Mod(), second);
  EXPECT_EQ(Text(BRepOf(other)->GetTag()), "0:1:2");
  EXPECT_TRUE(doc.adaptor.IsValid(second));
  EXPECT_TRUE(doc.adaptor.IsValid());
  EXPECT_FALSE(doc.adaptor.IsValid(first)) << "the bridge is bound to another model";
  doc.adaptor.Init(second);
  EXPECT_EQ(bridge->Mod(), second);
  first->Release();
  second->Release();
}

// IRV_Model is the layer's answer; IModel_QV goes to the layer too, which does not answer it;
// other identifiers leave the out pointer alone.
TEST(DocumentAdaptorRV_Binding, QueryInterfaceGoesToTheLayer) {
  Doc doc;
  auto* model = new Model;
  const qvtest::Released<Model> release(model);
  doc.adaptor.Init(model);
  ASSERT_NE(doc.adaptor.GetContextAdaptor(), nullptr);
  ModelRV* layer = doc.adaptor.GetContextAdaptor()->GetModelRV();
  ASSERT_NE(layer, nullptr);

  void* expected = nullptr;
  ASSERT_EQ(layer->QueryInterface(IID_IRV_Model, &expected), S_OK);
  void* out = nullptr;
  EXPECT_EQ(doc.adaptor.QueryInterface(IID_IRV_Model, &out), S_OK);
  EXPECT_EQ(out, expected);
  static_cast<IUnknown*>(out)->Release();
  static_cast<IUnknown*>(expected)->Release();

  void* model_qv = nullptr;
  EXPECT_EQ(doc.adaptor.QueryInterface(IID_IModel_QV, &model_qv), E_NOINTERFACE);
  EXPECT_EQ(model_qv, nullptr);
  for (const GUID& iid : std::vector<GUID>{IID_IUnknown, IID_IEntity_QV, IID_IBRepGeometry_QV}) {
    void* untouched = &doc;
    EXPECT_EQ(doc.adaptor.QueryInterface(iid, &untouched), E_NOINTERFACE);
    EXPECT_EQ(untouched, &doc);
  }
}

// A copy shares the document and the bridge but does not own the bridge: the copy goes and the
// bridge stays; an owning adaptor assigned another's destroys its own bridge first.
TEST(DocumentAdaptorRV_Binding, CopiesShareTheBridgeWithoutOwningIt) {
  Doc doc;
  auto* model = new Model;
  auto* other = new Model;
  doc.adaptor.Init(model);
  ContextAdaptor* bridge = doc.adaptor.GetContextAdaptor();
  ASSERT_NE(bridge, nullptr);
  {
    DocumentAdaptorRV copy(doc.adaptor);
    EXPECT_EQ(copy.GetContextAdaptor(), bridge);
    EXPECT_EQ(copy.Document(), doc.adaptor.Document());
  }
  EXPECT_EQ(bridge->Mod(), model) << "the copy left the bridge alone";

  DocumentAdaptorRV target;
  doc.app->NewDocument("XmlOcaf", target.Document());
  const Handle(TDocStd_Document) own = target.Document();
  target.Init(other);
  ASSERT_NE(target.GetContextAdaptor(), nullptr);
  target = doc.adaptor;
  EXPECT_EQ(target.GetContextAdaptor(), bridge);
  EXPECT_EQ(target.Document(), doc.adaptor.Document());
  EXPECT_EQ(other->GetModelRV(), nullptr) << "the former own bridge went, with the layer it made";
  target = target;
  EXPECT_EQ(target.GetContextAdaptor(), bridge);
  doc.app->Close(own);
  model->Release();
  other->Release();
}

// Importing copies the shapes of the source model's B-rep entities into this document and points
// their tags here.
TEST(DocumentAdaptorRV_Binding, ImportEntitiesRecordsTheSourceModelsShapes) {
  Doc source;
  Doc target;
  target.adaptor.AddShape(Sphere());
  auto* model = new Model;
  Entity* box = AddBRep(*model, BoxShape());
  Entity* cylinder = AddBRep(*model, Cylinder());
  auto* empty = new Entity("BRep");
  model->AddEntity(empty, -1);
  source.adaptor.Init(model);
  EXPECT_EQ(Text(BRepOf(box)->GetTag()), "0:1:1");

  target.adaptor.ImportEntities(*model, &source.adaptor);
  EXPECT_EQ(target.NamedLabels(), (std::vector<std::string>{"0:1:1", "0:1:2", "0:1:3"}));
  EXPECT_EQ(Text(BRepOf(box)->GetTag()), "0:1:2");
  EXPECT_EQ(Text(BRepOf(cylinder)->GetTag()), "0:1:3");
  EXPECT_EQ(BRepOf(box)->GetDocument(), &target.adaptor);
  EXPECT_TRUE(BRepOf(empty)->GetTag().IsEmpty());
  model->Release();
}
