// The context bridge's side of the viewer, on a headless AIS context of OCCT's OpenGL driver (no
// display is needed: objects are displayed, erased, coloured and moded without a view): curve
// presentations, the model rebuilt from the displayed shapes, presentations removed, found by
// shape, entry and position, display modes and colours.
//
// The AIS context lists its displayed objects in the order of its own object map, which is not
// the order of display, so the tests read that order from the context.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <AIS_Shape.hxx>
#include <AIS_Trihedron.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <Geom_Axis2Placement.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <TDataStd_Integer.hxx>
#include <TPrsStd_AISPresentation.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include "host/linalg/Frame.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "module/document/ContextAdaptor.h"
#include "module/document/DocumentAdaptorRV.h"
#include "shape/geometry/BRepGeometry.h"
#include "tests/module/document/DocumentTestSupport.h"

using namespace QV;
using qvtest::AddBRep;
using qvtest::BRepOf;
using qvtest::Scene;

namespace {

TopoDS_Shape BoxShape() { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); }
TopoDS_Shape Cylinder() { return BRepPrimAPI_MakeCylinder(5.0, 12.0).Shape(); }
TopoDS_Shape Sphere() { return BRepPrimAPI_MakeSphere(4.0).Shape(); }
TopoDS_Shape Cone() { return BRepPrimAPI_MakeCone(4.0, 1.0, 6.0).Shape(); }

Handle(AIS_Shape) Show(const Handle(AIS_InteractiveContext) & context, const TopoDS_Shape& shape) {
  Handle(AIS_Shape) ais = new AIS_Shape(shape);
  context->Display(ais, false);
  return ais;
}

Handle(AIS_Trihedron) ShowTrihedron(const Handle(AIS_InteractiveContext) & context) {
  Handle(AIS_Trihedron) trihedron = new AIS_Trihedron(new Geom_Axis2Placement(gp_Ax2()));
  context->Display(trihedron, false);
  return trihedron;
}

// The AIS_Shape objects of the list in its order.
std::vector<Handle(AIS_Shape)> ShapesOf(const AIS_ListOfInteractive& objects) {
  std::vector<Handle(AIS_Shape)> out;
  for (const Handle(AIS_InteractiveObject) & o : objects)
    if (Handle(AIS_Shape) s = Handle(AIS_Shape)::DownCast(o)) out.push_back(s);
  return out;
}

Handle(AIS_InteractiveObject) Object(const Handle(AIS_Shape) & shape) {
  return Handle(AIS_InteractiveObject)(shape.get());
}

int DisplayFlag(const Handle(AIS_InteractiveObject) & object) {
  Handle(TPrsStd_AISPresentation) presentation = Handle(TPrsStd_AISPresentation)::DownCast(object->GetOwner());
  Handle(TDataStd_Integer) flag;
  if (presentation.IsNull() || !presentation->Label().FindAttribute(TDataStd_Integer::GetID(), flag)) return -1;
  return flag->Get();
}

}  // namespace

// ---- Adding ------------------------------------------------------------------------------------

// A curve becomes a displayed document entry only with a model, a document adaptor and an AIS
// context, and no entity is made; a geometry's shape is recorded, and with an AIS context its
// label index becomes the number of displayed objects minus one.
TEST(ContextAdaptor_Display, CurvesAndGeometriesIntoTheDocument) {
  for (const bool withViewer : {true, false}) {
    SCOPED_TRACE(withViewer ? "with a viewer" : "without a viewer");
    Scene s(withViewer);
    ASSERT_NE(s.bridge, nullptr);
    Handle(Geom_Geometry) circle = new Geom_Circle(gp_Ax2(), 3.0);
    EXPECT_EQ(s.bridge->AddGeometry(circle), nullptr);
    Handle(Geom_Geometry) plane = new Geom_Plane(gp_Ax3());
    EXPECT_EQ(s.bridge->AddGeometry(plane), nullptr);
    const int entities = int(s.model->GetEntityList().size());
    EXPECT_EQ(entities, 0) << "no entity is made";
    EXPECT_EQ(s.doc.NamedLabels().size(), withViewer ? 1u : 0u);
    EXPECT_EQ(s.Displayed().Size(), withViewer ? 1 : 0);

    Show(s.Context(), Sphere());
    BRepGeometry box(BoxShape());
    box.SetByVal(true);
    s.bridge->AddGeometry2(&box);
    EXPECT_FALSE(s.doc.adaptor.FindShape(box.TDS()).IsEmpty());
    EXPECT_EQ(box.GetLabelIndex(), withViewer ? 1 : -1);
    s.bridge->AddGeometry2(nullptr);
  }

  // Without a model or a document adaptor nothing is recorded.
  qvtest::Viewer viewer;
  ContextAdaptor bare;
  Handle(Geom_Geometry) circle = new Geom_Circle(gp_Ax2(), 3.0);
  EXPECT_EQ(bare.AddGeometry(circle), nullptr);
  BRepGeometry box(BoxShape());
  box.SetByVal(true);
  bare.AddGeometry2(&box);
  EXPECT_EQ(box.GetLabelIndex(), -1);
}

// ---- Rebuilding --------------------------------------------------------------------------------

// The model's B-rep entities are replaced by one per displayed AIS_Shape, indexed from 0 in the
// context's order, other objects skipped; each takes its shape's placement as its frame. Without
// clearAll only the B-rep entities go; with it the model's own ClearAll runs.
TEST(ContextAdaptor_Display, AddOCCShapesRebuildsTheModelFromTheViewer) {
  for (const bool clearAll : {false, true}) {
    SCOPED_TRACE(clearAll ? "clearAll" : "B-rep entities only");
    Scene s;
    AddBRep(*s.model, Cone());
    s.model->AddEntity(new Entity("PointArray"), -1);
    gp_Trsf move;
    move.SetTranslation(gp_Vec(1.0, 2.0, 3.0));
    const TopoDS_Shape moved = BoxShape().Moved(TopLoc_Location(move));
    Show(s.Context(), moved);
    Show(s.Context(), Cylinder());
    ShowTrihedron(s.Context());
    Show(s.Context(), Sphere());

    ASSERT_TRUE(s.bridge->AddOCCShapes(clearAll));
    const std::vector<Handle(AIS_Shape)> shown = ShapesOf(s.Displayed());
    ASSERT_EQ(shown.size(), 3u);
    const EntityList breps = s.model->ListGeometryType("BRep", true);
    ASSERT_EQ(breps.size(), 3u);
    std::vector<bool> seen(3, false);
    for (Entity* e : breps) {
      BRepGeometry* g = BRepOf(e);
      const int n = g->GetLabelIndex();
      ASSERT_GE(n, 0);
      ASSERT_LT(n, 3);
      EXPECT_FALSE(seen[n]);
      seen[n] = true;
      EXPECT_EQ(g->TDS().TShape(), shown[n]->Shape().TShape());
      EXPECT_TRUE(g->TDS().Location().IsIdentity()) << "the placement went to the frame";
      SMat origin(0, 0, 0);
      e->GetFrame().ToGlobal(origin);
      const bool isMoved = shown[n]->Shape().TShape() == moved.TShape();
      EXPECT_NEAR(origin[0], isMoved ? 1.0 : 0.0, 1e-12);
      EXPECT_NEAR(origin[2], isMoved ? 3.0 : 0.0, 1e-12);
    }
    EXPECT_EQ(int(s.model->GetEntityList().size()), clearAll ? 3 : 4) << "the point array stays without clearAll";
  }

  Scene s(false);
  AddBRep(*s.model, Cone());
  EXPECT_FALSE(s.bridge->AddOCCShapes(false)) << "no AIS context";
  EXPECT_EQ(s.model->GetEntityList().size(), 1u);
}

// ---- Removing ----------------------------------------------------------------------------------

// A document presentation is removed with its display flag set to 0; a plain presentation is
// erased; a shape that is not shown, or a shape at another place, changes nothing. RemoveAll
// erases everything and sets every document presentation's flag to 0.
TEST(ContextAdaptor_Display, RemoveShapeAndRemoveAll) {
  Scene s;
  Handle(Geom_Geometry) circle = new Geom_Circle(gp_Ax2(), 3.0);
  s.bridge->AddGeometry(circle);
  const std::vector<Handle(AIS_Shape)> curve = ShapesOf(s.Displayed());
  ASSERT_EQ(curve.size(), 1u);
  const Handle(AIS_Shape) edge = curve[0];
  ASSERT_EQ(DisplayFlag(edge), 1);
  const TopoDS_Shape box = BoxShape();
  const Handle(AIS_Shape) plain = Show(s.Context(), box);

  gp_Trsf move;
  move.SetTranslation(gp_Vec(0.0, 0.0, 5.0));
  s.bridge->RemoveShape(box.Moved(TopLoc_Location(move)));
  s.bridge->RemoveShape(Sphere());
  EXPECT_EQ(s.Displayed().Size(), 2);

  s.bridge->RemoveShape(edge->Shape());
  EXPECT_EQ(DisplayFlag(edge), 0);
  EXPECT_FALSE(s.Context()->IsDisplayed(edge));
  s.bridge->RemoveShape(box);
  EXPECT_EQ(s.Context()->DisplayStatus(plain), PrsMgr_DisplayStatus_Erased) << "erased, not removed";
  EXPECT_EQ(s.Displayed().Size(), 0);

  Handle(Geom_Geometry) second = new Geom_Circle(gp_Ax2(), 5.0);
  s.bridge->AddGeometry(second);
  s.Context()->Display(plain, false);
  Show(s.Context(), Cylinder());
  ShowTrihedron(s.Context());
  Handle(AIS_Shape) presentation;
  for (const Handle(AIS_Shape) & a : ShapesOf(s.Displayed()))
    if (DisplayFlag(a) == 1) presentation = a;
  ASSERT_FALSE(presentation.IsNull());
  s.bridge->RemoveAll();
  EXPECT_EQ(s.Displayed().Size(), 0);
  EXPECT_EQ(DisplayFlag(presentation), 0);

  // Without an AIS context nothing happens.
  Scene bare(false);
  bare.bridge->RemoveShape(box);
  bare.bridge->RemoveAll();
}

// An entity the model still holds is left alone; once removed, its children's shapes and its own
// are erased.
TEST(ContextAdaptor_Display, OnShapeDeletedErasesAnEntityTheModelNoLongerHolds) {
  Scene s;
  Entity* parent = AddBRep(*s.model, BoxShape());
  Entity* child = qvtest::BRepEntity(Cylinder());
  ASSERT_TRUE(s.model->AddEntityEx(child, parent, true));
  Entity* other = AddBRep(*s.model, Sphere());
  const Handle(AIS_Shape) parentShown = Show(s.Context(), BRepOf(parent)->TDS());
  const Handle(AIS_Shape) childShown = Show(s.Context(), BRepOf(child)->TDS());
  const Handle(AIS_Shape) otherShown = Show(s.Context(), BRepOf(other)->TDS());

  s.bridge->OnShapeDeleted(parent);
  s.bridge->OnShapeDeleted(nullptr);
  EXPECT_EQ(s.Displayed().Size(), 3) << "the model still holds it";

  parent->AddRef();
  ASSERT_TRUE(s.model->RemoveEntity(parent));
  s.bridge->OnShapeDeleted(parent);
  EXPECT_FALSE(s.Context()->IsDisplayed(parentShown));
  EXPECT_FALSE(s.Context()->IsDisplayed(childShown));
  EXPECT_TRUE(s.Context()->IsDisplayed(otherShown));
  parent->Release();
}

// ---- Finding -----------------------------------------------------------------------------------

// By shape: the first displayed AIS_Shape with the same TShape, location and orientation; the
// walk ends with null at the first object that is not an AIS_Shape. By entry and by position:
// in the caller's list, with the same end.
TEST(ContextAdaptor_Display, FindingPresentations) {
  Scene s;
  const TopoDS_Shape shapes[] = {BoxShape(), Cylinder(), Sphere(), Cone()};
  std::vector<Handle(AIS_Shape)> shown;
  for (const TopoDS_Shape& shape : shapes) shown.push_back(Show(s.Context(), shape));
  const Handle(AIS_InteractiveObject) trihedron = ShowTrihedron(s.Context());

  bool pastTrihedron = false;
  for (const Handle(AIS_InteractiveObject) & o : s.Displayed()) {
    const Handle(AIS_Shape) ais = Handle(AIS_Shape)::DownCast(o);
    if (ais.IsNull()) {
      pastTrihedron = true;
      continue;
    }
    SCOPED_TRACE(pastTrihedron ? "after the trihedron" : "before the trihedron");
    EXPECT_EQ(s.bridge->FindShape(ais->Shape()), pastTrihedron ? Handle(AIS_Shape)() : ais);
  }
  gp_Trsf move;
  move.SetTranslation(gp_Vec(0.0, 1.0, 0.0));
  EXPECT_TRUE(s.bridge->FindShape(shapes[0].Moved(TopLoc_Location(move))).IsNull());
  EXPECT_TRUE(s.bridge->FindShape(shapes[1].Reversed()).IsNull());
  EXPECT_TRUE(s.bridge->FindShape(BoxShape()).IsNull());

  s.doc.adaptor.AddShape(shapes[0]);  // 0:1:1
  s.doc.adaptor.AddShape(shapes[1]);  // 0:1:2
  struct LabelCase {
    const char* what;
    const char* entry;
    std::vector<Handle(AIS_InteractiveObject)> objects;
    Handle(AIS_Shape) found;
  };
  const LabelCase labelCases[] = {
      {"alone", "0:1:1", {Object(shown[0])}, shown[0]},
      {"after another shape", "0:1:1", {Object(shown[2]), Object(shown[0])}, shown[0]},
      {"after a trihedron", "0:1:1", {trihedron, Object(shown[0])}, {}},
      {"not in the list", "0:1:2", {Object(shown[0]), Object(shown[2])}, {}},
      {"an entry without shape", "0:1:7", {Object(shown[0])}, {}},
  };
  for (const LabelCase& c : labelCases) {
    SCOPED_TRACE(c.what);
    AIS_ListOfInteractive objects;
    for (const auto& o : c.objects) objects.Append(o);
    TCollection_AsciiString entry(c.entry);
    EXPECT_EQ(s.bridge->FindLabel(entry, objects), c.found);
  }

  AIS_ListOfInteractive objects;
  objects.Append(shown[0]);
  objects.Append(trihedron);
  objects.Append(shown[1]);
  const std::pair<int, Handle(AIS_Shape)> indexCases[] = {
      {0, shown[0]}, {1, {}}, {2, shown[1]}, {3, {}}, {-1, {}},
  };
  for (const auto& [index, found] : indexCases) EXPECT_EQ(s.bridge->FindIndex(index, objects), found) << index;

  // Without an AIS context nothing is found.
  Scene bare(false);
  TCollection_AsciiString entry("0:1:1");
  EXPECT_TRUE(bare.bridge->FindShape(shapes[0]).IsNull());
  EXPECT_TRUE(bare.bridge->FindLabel(entry, objects).IsNull());
  EXPECT_TRUE(bare.bridge->FindIndex(0, objects).IsNull());
}

// ---- Display -----------------------------------------------------------------------------------

// Bit 0 of the model's display style is the presentation's display mode.
TEST(ContextAdaptor_Display, DisplayModeFromTheModelsStyle) {
  Scene s;
  Handle(AIS_Shape) shown = Show(s.Context(), BoxShape());
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
  for (const auto& [style, mode] : cases) {
    s.model->SetDisplayStyle(style);
    s.bridge->UpdateDisplayMode(shown);
    EXPECT_EQ(shown->DisplayMode(), mode) << style;
  }
  Handle(AIS_Shape) none;
  s.bridge->UpdateDisplayMode(none);
}

// The source's colours go to the target's objects side by side in the contexts' orders, up to the
// first target object that is not an AIS_Shape or the end of either list.
TEST(ContextAdaptor_Display, CopyColorSideBySide) {
  qvtest::Viewer target, source;
  Show(target.context, BoxShape());
  Show(target.context, Cylinder());
  ShowTrihedron(target.context);
  Show(target.context, Sphere());
  Show(target.context, Cone());
  const Quantity_Color green(Quantity_NOC_GREEN), red(Quantity_NOC_RED), blue(Quantity_NOC_BLUE1);
  for (const Handle(AIS_Shape) & a : ShapesOf([&] {
         AIS_ListOfInteractive l;
         target.context->DisplayedObjects(l);
         return l;
       }()))
    target.context->SetColor(a, green, false);
  const Quantity_Color colours[] = {red, blue, red};
  for (const Quantity_Color& c : colours) source.context->SetColor(Show(source.context, BoxShape()), c, false);

  ContextAdaptor::CopyColor(target.context, Handle(AIS_InteractiveContext)());
  ContextAdaptor::CopyColor(Handle(AIS_InteractiveContext)(), source.context);
  ContextAdaptor::CopyColor(target.context, source.context);

  AIS_ListOfInteractive targets, sources;
  target.context->DisplayedObjects(targets);
  source.context->DisplayedObjects(sources);
  AIS_ListOfInteractive::Iterator s(sources);
  bool ended = false;
  for (const Handle(AIS_InteractiveObject) & t : targets) {
    if (Handle(AIS_Shape)::DownCast(t).IsNull()) {
      ended = true;
      continue;
    }
    Quantity_Color got;
    target.context->Color(t, got);
    Quantity_Color expected = green;
    if (!ended && s.More()) source.context->Color(s.Value(), expected);
    EXPECT_EQ(got, expected);
    if (s.More()) s.Next();
  }
}
