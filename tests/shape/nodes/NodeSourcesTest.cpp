// Nodes made from client objects: an edge or a wire on the curve of a curve object, a face on a
// wire node or on the surface of a surface object, and an edge tree handed out for IBRepEdge_QV.
// The product interfaces of edge, face and wire answer E_NOTIMPL until the B-rep geometry fills
// them.
#include <cmath>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>

#include "objects/geometry/Geom_CurveOI.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/nodes/NodeInterfaceSupport.h"
#include "tests/shape/nodes/NodeTestSupport.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::ForeignShape;
using qvtest::Held;
using qvtest::Iface;
using qvtest::Received;

namespace {

ComPtr<ICurve_QV> CircleObject(double radius) {
  return HandOutAs<ICurve_QV>(new Geom_CurveOI(new Geom_Circle(gp_Ax2(), radius)));
}

ComPtr<IUVSurface_QV> PlaneObject() { return HandOutAs<IUVSurface_QV>(new Geom_SurfaceOI(new Geom_Plane(gp_Ax3()))); }

}  // namespace

TEST(EdgeQv_FromObject, TheCurveOfACurveObject) {
  ComPtr<ICurve_QV> circle = CircleObject(2);
  Held<EdgeQv> edge(new EdgeQv(static_cast<IUnknown*>(circle.Get())));
  ASSERT_FALSE(edge->IsNull());
  double first = 0, last = 0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge->EdgeOc(), first, last);
  ASSERT_FALSE(curve.IsNull());
  EXPECT_NEAR(last - first, 2 * M_PI, 1e-9);
  EXPECT_NEAR(curve->Value(first).Distance(gp_Pnt(2, 0, 0)), 0.0, 1e-9);
  // One vertex node at both ends of the full circle.
  EXPECT_NE(edge->GetVertex(0), nullptr);
  EXPECT_EQ(edge->GetVertex(0), edge->GetVertex(1));
  // The curve object keeps its own curve.
  EXPECT_EQ(Geom_CurveOI::GetInverse(circle.Get())->Val()->DynamicType(), STANDARD_TYPE(Geom_Circle));

  // Anything but a curve object, and a curve object without a curve, leave an empty edge.
  ComPtr<ICurve_QV> empty = HandOutAs<ICurve_QV>(new Geom_CurveOI);
  ComPtr<IUVSurface_QV> plane = PlaneObject();
  ComPtr<IUnknown> foreign = ForeignShape::Make<IUnknown>();
  for (IUnknown* source : {static_cast<IUnknown*>(nullptr), static_cast<IUnknown*>(empty.Get()),
                           static_cast<IUnknown*>(plane.Get()), foreign.Get()}) {
    Held<EdgeQv> none(new EdgeQv(source));
    EXPECT_TRUE(none->IsNull());
    EXPECT_EQ(none->GetVertex(0), nullptr);
  }
}

TEST(WireQv_FromObject, AOneEdgeWireOnTheCurve) {
  ComPtr<ICurve_QV> circle = CircleObject(3);
  Held<WireQv> wire(new WireQv(static_cast<IUnknown*>(circle.Get())));
  ASSERT_FALSE(wire->IsNull());
  ASSERT_EQ(wire->GetEdges().size(), 1u);
  double first = 0, last = 0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(wire->GetEdges()[0]->EdgeOc(), first, last);
  ASSERT_FALSE(curve.IsNull());
  EXPECT_NEAR(curve->Value(first).Distance(gp_Pnt(0, 0, 0)), 3.0, 1e-9);

  ComPtr<IUVSurface_QV> plane = PlaneObject();
  Held<WireQv> none(new WireQv(static_cast<IUnknown*>(plane.Get())));
  EXPECT_TRUE(none->IsNull());
}

TEST(FaceQv_FromObject, AWireNodeOrASurfaceObject) {
  // The top wire of a box: a planar face bounded by it.
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
  Held<WireQv> wire(CreateTree<WireQv>(TopExp_Explorer(box, TopAbs_WIRE).Current()));
  ComPtr<IBRepWire_QV> wireIface = Iface<IBRepWire_QV>(wire.get());
  Held<FaceQv> bounded(new FaceQv(static_cast<IUnknown*>(wireIface.Get())));
  ASSERT_FALSE(bounded->IsNull());
  EXPECT_EQ(bounded->GetWires().size(), 1u);
  EXPECT_FALSE(BRep_Tool::NaturalRestriction(bounded->FaceOc()));

  ComPtr<IUVSurface_QV> plane = PlaneObject();
  Held<FaceQv> onSurface(new FaceQv(static_cast<IUnknown*>(plane.Get())));
  ASSERT_FALSE(onSurface->IsNull());
  EXPECT_EQ(BRep_Tool::Surface(onSurface->FaceOc()), Geom_SurfaceOI::GetInverse(plane.Get())->Val());

  // A wire node without wire, a surface object without surface, or anything else: an empty face.
  Held<WireQv> emptyWire(new WireQv);
  ComPtr<IUVSurface_QV> emptySurface = HandOutAs<IUVSurface_QV>(new Geom_SurfaceOI);
  ComPtr<ICurve_QV> circle = CircleObject(1);
  for (IUnknown* source :
       {static_cast<IUnknown*>(nullptr), static_cast<IUnknown*>(Iface<IBRepWire_QV>(emptyWire.get()).Get()),
        static_cast<IUnknown*>(emptySurface.Get()), static_cast<IUnknown*>(circle.Get())}) {
    Held<FaceQv> none(new FaceQv(source));
    EXPECT_TRUE(none->IsNull());
  }
}

TEST(EdgeQv_CreateEdge, HandsOutANewEdgeTree) {
  const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(5, 0, 0)).Edge();
  Received<IBRepEdge_QV> out;
  ASSERT_EQ(EdgeQv::CreateEdge(edge, out.Out()), S_OK);
  EdgeQv* node = EdgeQv::GetInverse(out.Get());
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->IsSame(edge));
  EXPECT_EQ(node->GetRefCount(), 1);
  EXPECT_EQ(EdgeQv::Oc(out.Get()).TShape(), edge.TShape());

  EXPECT_EQ(EdgeQv::CreateEdge(TopoDS_Edge(), out.Out()), E_UNEXPECTED);
  EXPECT_FALSE(out);
  EXPECT_EQ(EdgeQv::CreateEdge(edge, nullptr), DISP_E_PARAMNOTOPTIONAL);
}
