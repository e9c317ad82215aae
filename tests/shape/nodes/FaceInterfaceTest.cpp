// IBRepFace_QV on the faces of boxes and cylinders: outward normals and points at ratios, bounds,
// the surface it hands out and takes, its wires (adding, removing, listing, from parameter-plane
// points) and the codes of its argument checks.
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include "host/linalg/SMat.h"
#include "host/model/StateGeom.h"
#include "host/planar/PointArray2dOI.h"
#include "interfaces/IShapeArray_QV.h"
#include "interfaces/IUVSurface_QV.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "platform/com/HandOut.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/nodes/NodeInterfaceSupport.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::Errors;
using qvtest::ForeignShape;
using qvtest::Held;
using qvtest::Iface;
using qvtest::Received;

namespace {

// The nodes come back as plain pointers that no test here releases, so whatever holds the root has
// to outlive their use.
std::vector<FaceQv*> FacesOf(ShapeQv* root) {
  std::vector<FaceQv*> faces;
  root->ListFaces(faces);
  return faces;
}

// Lifts a plain coordinate triple into SMat so that the tests can subtract, normalise and measure
// distances on it.
SMat Vec(const double v[3]) { return SMat(v); }

// The count starts at -1, and EXPECT lets the function carry on after a failure, so a GetCount
// that fails without writing returns -1, which cannot pass for a real count.
int ArrayCount(IUnknown* array) {
  int n = -1;
  EXPECT_EQ(QueryAs<IShapeArray_QV>(array)->GetCount(&n), S_OK);
  return n;
}

// A planar face on z = 0 bounded by the square [0, 10] x [0, 10].
TopoDS_Face Square() {
  // The final true closes the polygon with an edge from the last corner back to the first. Without
  // it the wire would have three edges and enclose nothing. The corners run counterclockwise seen
  // from +z, matching the plane's normal.
  BRepBuilderAPI_MakePolygon outer(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0), true);
  return BRepBuilderAPI_MakeFace(gp_Pln(), outer.Wire()).Face();
}

}  // namespace

// For every face of the box, in place and placed by a rotation and a translation: the point at
// ratios (0.5, 0.5) is the face's centre, and the normal there is the unit vector from the box's
// centre through it.
TEST(FaceQv_Interface, NormalAtTheMiddleRatiosPointsOutwardOnEveryBoxFace) {
  // The rotation must be set before the translation: SetRotation rewrites the whole
  // transformation, while SetTranslationPart replaces only the translation and leaves the rotation
  // alone.
  gp_Trsf placed;
  placed.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(1, 1, 0)), 0.7);
  placed.SetTranslationPart(gp_Vec(-4, 9, 2));
  for (const gp_Trsf& t : {gp_Trsf(), placed}) {
    // Moved puts the transformation into the shape's location and leaves the underlying planes
    // where they were, so points and normals come out right only if the face's location is applied
    // to them.
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape().Moved(TopLoc_Location(t));
    // The box has one corner at the origin, so its centre is half of (10, 20, 30), carried along
    // by the same transformation.
    const gp_Pnt centre = gp_Pnt(5, 10, 15).Transformed(t);
    Held<> tree(CreateTree(box));
    const std::vector<FaceQv*> faces = FacesOf(tree.get());
    ASSERT_EQ(faces.size(), 6u);
    for (FaceQv* face : faces) {
      ComPtr<IBRepFace_QV> iface = Iface<IBRepFace_QV>(face);
      const double ratios[2] = {0.5, 0.5};
      double p[3] = {0, 0, 0}, n[3] = {0, 0, 0};
      ASSERT_EQ(iface->GetPointAtRatios(ratios, p), S_OK);
      ASSERT_EQ(iface->GetNormalAtRatios(ratios, n), S_OK);
      GProp_GProps props;
      // The area centroid is worked out by OCCT from the face alone, which makes it an independent
      // reference. On a rectangle it coincides with the point at the middle of both parameter
      // ranges.
      BRepGProp::SurfaceProperties(face->FaceOc(), props);
      const gp_Pnt mid = props.CentreOfMass();
      EXPECT_LT(Vec(p).Dist(SMat(mid.X(), mid.Y(), mid.Z())), 1e-9);
      // From the box's centre to a face's centre is always perpendicular to that face: for the
      // unplaced face x = 10 it is (10, 10, 15) - (5, 10, 15) = (5, 0, 0), normalised to (1, 0,
      // 0). A normal that ignored a reversed face's orientation would point inward and lie at
      // distance 2 from this vector.
      SMat out = Vec(p) - SMat(centre.X(), centre.Y(), centre.Z());
      ASSERT_TRUE(out.Normalize(1e-12));
      EXPECT_LT(Vec(n).Dist(out), 1e-9) << "normal " << n[0] << " " << n[1] << " " << n[2];

      // The normal at parameters agrees.
      double uv[2], m[3] = {0, 0, 0};
      ASSERT_EQ(iface->RatiosToParams(ratios, uv), S_OK);
      ASSERT_EQ(iface->GetNormal(uv, m), S_OK);
      EXPECT_LT(Vec(m).Dist(out), 1e-9);
    }
  }
}

// ERROR_INVALID_STATE is the positive number 5023, which SUCCEEDED() would take for success, so
// the checks compare with the exact code. They also require that a failing call leaves its output
// as it was.
TEST(FaceQv_Interface, AFaceWithoutSurfaceAnswers5023WithItsMessage) {
  Held<FaceQv> face(new FaceQv);
  ComPtr<IBRepFace_QV> iface = Iface<IBRepFace_QV>(face.get());
  const double ratios[2] = {0.5, 0.5};
  // The sevens are markers: finding them unchanged at the end shows that none of the failing calls
  // wrote here.
  double out[3] = {7, 7, 7};
  // The list expected after the first call holds one message, so this older one must no longer be
  // there by then.
  theState.PushError("an older message", false, false);
  EXPECT_EQ(iface->GetPointAtRatios(ratios, out), ERROR_INVALID_STATE);
  EXPECT_EQ(Errors(), std::vector<std::string>{"IBRepFace_QV::GetPointAtRatios(): The face has no surface attached"});
  EXPECT_EQ(iface->GetNormalAtRatios(ratios, out), ERROR_INVALID_STATE);
  EXPECT_EQ(Errors(), std::vector<std::string>{"IBRepFace_QV::GetNormalAtRatios(): The face has no surface attached"});
  EXPECT_EQ(iface->GetPoint(ratios, out), ERROR_INVALID_STATE);
  EXPECT_EQ(iface->GetNormal(ratios, out), ERROR_INVALID_STATE);
  // 7 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so any answer written would show.
  VARIANT_BOOL trimmed = 7;
  EXPECT_EQ(iface->IsTrimmed(&trimmed), ERROR_INVALID_STATE);
  EXPECT_EQ(out[0], 7.0);
  EXPECT_EQ(trimmed, 7);
  // The error list is shared state, so the messages left by the calls above are dropped before
  // going on.
  theState.ClearErrors();

  // Its surface object holds no surface.
  IUVSurface_QV* surface = nullptr;
  // Unlike the point and normal queries, GetSurface succeeds without a surface: the caller gets an
  // object around a null handle, has to check that handle, and still owes the object a Release.
  ASSERT_EQ(iface->GetSurface(&surface), S_OK);
  EXPECT_TRUE(Geom_SurfaceOI::GetInverse(surface)->Val().IsNull());
  surface->Release();
}

// Uses a face whose two parameters differ in kind, an angle from 0 to 2 pi and a height from 0 to
// 10, so that swapped or unscaled ratios would give visibly wrong numbers.
TEST(FaceQv_Interface, BoundsRatiosAndPointsOfACylinderSide) {
  Held<> cylinder(CreateTree(BRepPrimAPI_MakeCylinder(5, 10).Shape()));
  FaceQv* side = nullptr;
  // A cylinder has two flat caps and one side. Only the side's surface closes on itself in u,
  // which picks it out without relying on the order of the faces.
  for (FaceQv* f : FacesOf(cylinder.get()))
    if (f->GetSurface()->IsUClosed()) side = f;
  ASSERT_TRUE(side);
  ComPtr<IBRepFace_QV> iface = Iface<IBRepFace_QV>(side);
  // The four values are laid out as u minimum, u maximum, v minimum, v maximum.
  double r[4] = {0, 0, 0, 0};
  ASSERT_EQ(iface->GetRanges(r), S_OK);
  EXPECT_NEAR(r[0], 0.0, 1e-12);
  EXPECT_NEAR(r[1], 2 * M_PI, 1e-12);
  EXPECT_NEAR(r[2], 0.0, 1e-12);
  EXPECT_NEAR(r[3], 10.0, 1e-12);
  // With one of the two outputs null the call succeeds but writes nothing: the true minimum is 0,
  // yet the 1 stays.
  double vmin = 1;
  EXPECT_EQ(iface->GetRange(VARIANT_FALSE, &vmin, nullptr), S_OK);
  EXPECT_EQ(vmin, 1.0);

  // The ratios scale each range separately: 0.25 of 2 pi is pi / 2, and 0.3 of 10 is 3.
  // ParamsToRatios then has to undo this.
  const double ratios[2] = {0.25, 0.3};
  double uv[2], back[2];
  ASSERT_EQ(iface->RatiosToParams(ratios, uv), S_OK);
  EXPECT_NEAR(uv[0], M_PI / 2, 1e-12);
  EXPECT_NEAR(uv[1], 3.0, 1e-12);
  ASSERT_EQ(iface->ParamsToRatios(uv, back), S_OK);
  EXPECT_NEAR(back[0], 0.25, 1e-12);
  EXPECT_NEAR(back[1], 0.3, 1e-12);
  double p[3], q[3], n[3];
  ASSERT_EQ(iface->GetPoint(uv, p), S_OK);
  ASSERT_EQ(iface->GetPointAtRatios(ratios, q), S_OK);
  // At the angle pi / 2 a radius of 5 gives x = 0 and y = 5, with the height 3 as z. The outward
  // normal there is the radial direction (0, 1, 0).
  EXPECT_LT(Vec(p).Dist(SMat(0, 5, 3)), 1e-9);
  EXPECT_LT(Vec(q).Dist(SMat(0, 5, 3)), 1e-9);
  ASSERT_EQ(iface->GetNormalAtRatios(ratios, n), S_OK);
  EXPECT_LT(Vec(n).Dist(SMat(0, 1, 0)), 1e-9);

  VARIANT_BOOL reversed = 7, trimmed = 7;
  EXPECT_EQ(iface->IsReversed(&reversed), S_OK);
  // The two flags use different values for true, -1 from IsReversed and 1 from IsTrimmed, so a
  // caller should test for non-zero rather than compare with VARIANT_TRUE.
  EXPECT_EQ(reversed, side->FaceOc().Orientation() == TopAbs_REVERSED ? -1 : 0);
  EXPECT_EQ(iface->IsTrimmed(&trimmed), S_OK);
  EXPECT_EQ(trimmed, 1);
  Held<FaceQv> natural(new FaceQv);
  // A face built from the whole sphere keeps the surface's natural bounds, the case that counts as
  // not trimmed.
  natural->AssignShape(BRepBuilderAPI_MakeFace(new Geom_SphericalSurface(gp_Ax3(), 2.0), 1e-7).Face());
  EXPECT_EQ(Iface<IBRepFace_QV>(natural.get())->IsTrimmed(&trimmed), S_OK);
  EXPECT_EQ(trimmed, 0);
}

TEST(FaceQv_Interface, SurfaceObjectsGoOutAndComeIn) {
  Held<> box(CreateTree(BRepPrimAPI_MakeBox(10, 20, 30).Shape()));
  FaceQv* face = FacesOf(box.get()).front();
  ComPtr<IBRepFace_QV> iface = Iface<IBRepFace_QV>(face);
  // Taken before any surface object is handed out. The matching check below then shows that the
  // released object is gone and that the refused null call left none behind.
  const int64_t before = RefObj::LiveCount();
  {
    IUVSurface_QV* surface = nullptr;
    ASSERT_EQ(iface->GetSurface(&surface), S_OK);
    // Comparing handles compares identity, so the object must share the face's own surface. This
    // works because the box is not placed: for a face with a location BRep_Tool::Surface returns a
    // transformed copy.
    EXPECT_EQ(Geom_SurfaceOI::GetInverse(surface)->Val(), BRep_Tool::Surface(face->FaceOc()));
    surface->Release();
  }
  EXPECT_EQ(iface->GetSurface(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(RefObj::LiveCount(), before);

  // Another plane for the face: its points follow.
  const Handle(Geom_Surface) plane = new Geom_Plane(gp_Pnt(0, 0, -7), gp_Dir(0, 0, 1));
  ComPtr<IUVSurface_QV> object = HandOutAs<IUVSurface_QV>(new Geom_SurfaceOI);
  Geom_SurfaceOI::GetInverse(object.Get())->Val() = plane;
  ASSERT_EQ(iface->SetSurface(object.Get()), S_OK);
  EXPECT_EQ(BRep_Tool::Surface(face->FaceOc()), plane);
  // The two refusals have different codes, one for a missing argument and one for an object that
  // is not a Geom_SurfaceOI. Neither may disturb the plane already set.
  EXPECT_EQ(iface->SetSurface(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(iface->SetSurface(ForeignShape::Make<IUVSurface_QV>().Get()), E_UNEXPECTED);
  EXPECT_EQ(BRep_Tool::Surface(face->FaceOc()), plane);
}

TEST(FaceQv_Interface, WiresByIndexAndTheListsItHandsOut) {
  Held<> box(CreateTree(BRepPrimAPI_MakeBox(10, 20, 30).Shape()));
  FaceQv* face = FacesOf(box.get()).front();
  ComPtr<IBRepFace_QV> iface = Iface<IBRepFace_QV>(face);
  int n = -1;
  ASSERT_EQ(iface->GetWireCount(&n), S_OK);
  EXPECT_EQ(n, 1);
  IBRepWire_QV* wire = nullptr;
  // With one wire the only valid index is 0, so these are the nearest values on either side of the
  // range.
  for (int i : {-1, 1}) EXPECT_EQ(iface->GetWire(i, &wire), DISP_E_BADINDEX);
  ASSERT_EQ(iface->GetWire(0, &wire), S_OK);
  // Attach takes over the reference that GetWire handed out without adding another, so no separate
  // Release is needed.
  ComPtr<IBRepWire_QV> held = ComPtr<IBRepWire_QV>::Attach(wire);
  EXPECT_EQ(WireQv::GetInverse(wire), face->GetWire(0));
  int index = -1;
  EXPECT_EQ(iface->FindWire(wire, &index), S_OK);
  EXPECT_EQ(index, 0);

  // The lists are confined to the inner block so that they are released before the count is
  // compared. Checked inside it, the count could still include references held by the arrays.
  const int64_t count = face->GetRefCount();
  {
    Received<IShapeArray_QV> wires, edges, vertices;
    ASSERT_EQ(iface->ListWires(wires.Out()), S_OK);
    ASSERT_EQ(iface->ListEdges(edges.Out()), S_OK);
    ASSERT_EQ(iface->ListVertices(vertices.Out()), S_OK);
    EXPECT_EQ(ArrayCount(wires.Get()), 1);
    EXPECT_EQ(ArrayCount(edges.Get()), 4);
    // Four edges have eight ends, but each corner is shared by two of them and is listed once.
    EXPECT_EQ(ArrayCount(vertices.Get()), 4);
    EXPECT_EQ(iface->ListWires(nullptr), S_OK);
  }
  EXPECT_EQ(face->GetRefCount(), count);

  // Positions of an edge and a vertex of the face, and of ones that are not on it.
  EdgeQv* edge = face->GetWire(0)->GetEdge(2);
  VertexQv* vertex = face->GetWire(0)->GetVertex(3);
  // Starts at 7 because -1 is a real answer here, meaning not found, and would hide an output that
  // was never written.
  int inWire = 7, wireIndex = 7;
  // The first output is the edge's position within its wire, the second that wire's position
  // within the face.
  EXPECT_EQ(iface->FindEdge(Iface<IBRepEdge_QV>(edge).Get(), &inWire, &wireIndex), S_OK);
  EXPECT_EQ(inWire, 2);
  EXPECT_EQ(wireIndex, 0);
  EXPECT_EQ(iface->FindVertex(Iface<IBRepVertex_QV>(vertex).Get(), &inWire, nullptr), S_OK);
  EXPECT_EQ(inWire, 3);
  Held<EdgeQv> lone(new EdgeQv);
  Held<VertexQv> loneVertex(new VertexQv);
  // Not finding the edge is no error: the call returns S_OK and both positions become -1, so
  // callers must look at the positions and not just the status.
  EXPECT_EQ(iface->FindEdge(Iface<IBRepEdge_QV>(lone.get()).Get(), &inWire, &wireIndex), S_OK);
  EXPECT_EQ(inWire, -1);
  EXPECT_EQ(wireIndex, -1);
  // The search before left -1 here, so without this reset the check below would pass even if
  // FindVertex wrote nothing.
  wireIndex = 7;
  EXPECT_EQ(iface->FindVertex(Iface<IBRepVertex_QV>(loneVertex.get()).Get(), &inWire, &wireIndex), S_OK);
  EXPECT_EQ(inWire, -1);
  EXPECT_EQ(wireIndex, -1);

  // Parameters of the face's vertex and of its edge's middle give their points on the surface.
  double uv[2], p[3], mid[2];
  ASSERT_EQ(iface->GetVertexUV(Iface<IBRepVertex_QV>(vertex).Get(), uv), S_OK);
  ASSERT_EQ(iface->GetPoint(uv, p), S_OK);
  const gp_Pnt v = BRep_Tool::Pnt(vertex->VertexOc());
  EXPECT_LT(Vec(p).Dist(SMat(v.X(), v.Y(), v.Z())), 1e-9);
  // The 0.5 is a ratio along the edge, not a curve parameter, which is why the comparison point is
  // taken halfway between the curve's first and last parameters.
  ASSERT_EQ(iface->GetEdgeUV(Iface<IBRepEdge_QV>(edge).Get(), 0.5, mid), S_OK);
  ASSERT_EQ(iface->GetPoint(mid, p), S_OK);
  const BRepAdaptor_Curve c(edge->EdgeOc());
  const gp_Pnt m = c.Value(0.5 * (c.FirstParameter() + c.LastParameter()));
  EXPECT_LT(Vec(p).Dist(SMat(m.X(), m.Y(), m.Z())), 1e-9);
}

// A square face gets a square hole through AddWire, once however often it is added, and loses it
// through RemoveWire; the OCCT face and the node's list stay in step.
TEST(FaceQv_Interface, AddAndRemoveAWire) {
  Held<FaceQv> face(CreateTree<FaceQv>(Square()));
  ASSERT_TRUE(face);
  ComPtr<IBRepFace_QV> iface = Iface<IBRepFace_QV>(face.get());
  // These corners run clockwise seen from +z, against the outer square's direction, as the
  // boundary of a hole must.
  BRepBuilderAPI_MakePolygon inner(gp_Pnt(2, 2, 0), gp_Pnt(2, 4, 0), gp_Pnt(4, 4, 0), gp_Pnt(4, 2, 0), true);
  Held<WireQv> hole(CreateTree<WireQv>(inner.Wire()));
  ComPtr<IBRepWire_QV> holeIface = Iface<IBRepWire_QV>(hole.get());

  // The second pass adds the same wire again, which must succeed and leave both counts at 2.
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    ASSERT_EQ(iface->AddWire(holeIface.Get()), S_OK);
    EXPECT_EQ(face->GetWireCount(), 2);
    EXPECT_EQ(ShapeAdaptor::GetCount(face->Shape(), TopAbs_WIRE), 2);
  }
  // The 10 by 10 square less the 2 by 2 hole is 100 - 4 = 96. A hole counted twice would give 92.
  EXPECT_NEAR(FaceArea(face->FaceOc()), 96.0, 1e-9);
  EXPECT_TRUE(BRepCheck_Analyzer(face->FaceOc()).IsValid());
  int index = -1;
  EXPECT_EQ(iface->FindWire(holeIface.Get(), &index), S_OK);
  EXPECT_EQ(index, 1);

  EXPECT_EQ(iface->AddWire(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(iface->AddWire(ForeignShape::Make<IBRepWire_QV>().Get()), E_UNEXPECTED);
  // A wire node of the right class is still refused while it has no OCCT wire behind it.
  Held<WireQv> empty(new WireQv);
  EXPECT_EQ(iface->AddWire(Iface<IBRepWire_QV>(empty.get()).Get()), E_UNEXPECTED);
  // RemoveWire answers E_UNEXPECTED for null as well, where AddWire reports a missing argument.
  EXPECT_EQ(iface->RemoveWire(nullptr), E_UNEXPECTED);
  EXPECT_EQ(iface->RemoveWire(ForeignShape::Make<IBRepWire_QV>().Get()), E_UNEXPECTED);
  EXPECT_EQ(face->GetWireCount(), 2);

  ASSERT_EQ(iface->RemoveWire(holeIface.Get()), S_OK);
  EXPECT_EQ(face->GetWireCount(), 1);
  EXPECT_EQ(ShapeAdaptor::GetCount(face->Shape(), TopAbs_WIRE), 1);
  EXPECT_NEAR(FaceArea(face->FaceOc()), 100.0, 1e-9);
}

// AddWireUV turns parameter-plane points into a closed wire on the face's surface, and CreateWire
// appends a new one. Both must add to the face's own list, while refused input must leave it
// unchanged.
TEST(FaceQv_Interface, WiresFromParameterPlanePointsAndNewWires) {
  Held<FaceQv> face(new FaceQv);
  // An unbounded plane gives a face without any wire, so the one counted after AddWireUV is the
  // one it made. The height 3 shows later that the edges really lie on this surface.
  face->AssignShape(BRepBuilderAPI_MakeFace(new Geom_Plane(gp_Pln(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1))), 1e-7).Face());
  ComPtr<IBRepFace_QV> iface = Iface<IBRepFace_QV>(face.get());
  auto* points = new PointArray2dOI(true);
  ComPtr<I2DPointArray_QV> array = HandOutAs<I2DPointArray_QV>(points);
  // The first point is not repeated at the end: four points yield four edges, the last closing the
  // wire, and enclose 6 x 5 = 30.
  for (const QV2D& p : {QV2D{0, 0}, QV2D{6, 0}, QV2D{6, 5}, QV2D{0, 5}}) array->Add(&p);

  IBRepWire_QV* wire = nullptr;
  ASSERT_EQ(iface->AddWireUV(array.Get(), &wire), S_OK);
  ComPtr<IBRepWire_QV> held = ComPtr<IBRepWire_QV>::Attach(wire);
  WireQv* node = WireQv::GetInverse(wire);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->GetEdgeCount(), 4);
  EXPECT_EQ(face->GetWireCount(), 1);
  EXPECT_NEAR(FaceArea(face->FaceOc()), 30.0, 1e-9);
  for (EdgeQv* e : node->GetEdges()) {
    double f = 0, l = 0;
    // An edge drawn in the parameter plane may carry only a 2D curve, in which case this handle
    // would be null. The check requires that a 3D curve has been built too.
    const Handle(Geom_Curve) c = BRep_Tool::Curve(e->EdgeOc(), f, l);
    ASSERT_FALSE(c.IsNull());
    EXPECT_NEAR(c->Value(f).Z(), 3.0, 1e-9);
  }

  EXPECT_EQ(iface->AddWireUV(nullptr, &wire), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(iface->AddWireUV(ForeignShape::Make<I2DPointArray_QV>().Get(), &wire), E_UNEXPECTED);
  // Both arrays here are empty, one made with each constructor flag, and neither may leave a wire
  // on the face.
  EXPECT_EQ(iface->AddWireUV(HandOutAs<I2DPointArray_QV>(new PointArray2dOI(false)).Get(), &wire), E_UNEXPECTED);
  EXPECT_EQ(iface->AddWireUV(HandOutAs<I2DPointArray_QV>(new PointArray2dOI(true)).Get(), &wire), E_UNEXPECTED);
  EXPECT_EQ(face->GetWireCount(), 1);

  IBRepWire_QV* created = nullptr;
  ASSERT_EQ(iface->CreateWire(&created), S_OK);
  ComPtr<IBRepWire_QV> heldCreated = ComPtr<IBRepWire_QV>::Attach(created);
  EXPECT_EQ(WireQv::GetInverse(created), face->GetWire(1));
  // The output is optional but the wire is still made, which brings the count from 2 to 3.
  EXPECT_EQ(iface->CreateWire(nullptr), S_OK);
  EXPECT_EQ(face->GetWireCount(), 3);
}

TEST(FaceQv_Interface, ArgumentChecksAnswerTheirRowsCodes) {
  Held<> box(CreateTree(BRepPrimAPI_MakeBox(10, 20, 30).Shape()));
  FaceQv* face = FacesOf(box.get()).front();
  ComPtr<IBRepFace_QV> f = Iface<IBRepFace_QV>(face);
  const double two[2] = {0.5, 0.5};
  // Shared by all rows and sized for the largest output, a 3D point. The calls that answer with
  // two parameters use only its start.
  double out[3];
  int i = 0;
  struct Row {
    const char* what;
    // The call is stored rather than made while the table is built, so that it runs under the
    // trace carrying its row's name.
    std::function<HRESULT()> call;
    HRESULT status;
  };
  // The rows also fix the order of the checks. GetPoint, GetVertexUV and FindWire accept a null
  // output before they look at the input, so even a null or foreign input then gives S_OK, while
  // the ratio methods insist on both. A foreign object in a lookup counts as a missing argument,
  // unlike the E_UNEXPECTED of SetSurface and AddWire.
  const Row rows[] = {
      {"GetPoint null uv", [&] { return f->GetPoint(nullptr, out); }, DISP_E_PARAMNOTOPTIONAL},
      {"GetPoint null out", [&] { return f->GetPoint(nullptr, nullptr); }, S_OK},
      {"GetNormal null uv", [&] { return f->GetNormal(nullptr, out); }, DISP_E_PARAMNOTOPTIONAL},
      {"ParamsToRatios null out", [&] { return f->ParamsToRatios(two, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"RatiosToParams null in", [&] { return f->RatiosToParams(nullptr, out); }, DISP_E_PARAMNOTOPTIONAL},
      {"GetPointAtRatios null out", [&] { return f->GetPointAtRatios(two, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"GetNormalAtRatios null in", [&] { return f->GetNormalAtRatios(nullptr, out); }, DISP_E_PARAMNOTOPTIONAL},
      {"GetVertexUV null", [&] { return f->GetVertexUV(nullptr, out); }, DISP_E_PARAMNOTOPTIONAL},
      {"GetVertexUV foreign", [&] { return f->GetVertexUV(ForeignShape::Make<IBRepVertex_QV>().Get(), out); },
       DISP_E_PARAMNOTOPTIONAL},
      {"GetVertexUV null out", [&] { return f->GetVertexUV(ForeignShape::Make<IBRepVertex_QV>().Get(), nullptr); },
       S_OK},
      {"GetEdgeUV foreign", [&] { return f->GetEdgeUV(ForeignShape::Make<IBRepEdge_QV>().Get(), 0.5, out); },
       DISP_E_PARAMNOTOPTIONAL},
      {"FindWire foreign", [&] { return f->FindWire(ForeignShape::Make<IBRepWire_QV>().Get(), &i); },
       DISP_E_PARAMNOTOPTIONAL},
      {"FindWire null out", [&] { return f->FindWire(nullptr, nullptr); }, S_OK},
      {"FindEdge null", [&] { return f->FindEdge(nullptr, &i, &i); }, DISP_E_PARAMNOTOPTIONAL},
      {"FindVertex foreign", [&] { return f->FindVertex(ForeignShape::Make<IBRepVertex_QV>().Get(), &i, &i); },
       DISP_E_PARAMNOTOPTIONAL},
      {"IsReversed null", [&] { return f->IsReversed(nullptr); }, S_OK},
      {"GetRanges null", [&] { return f->GetRanges(nullptr); }, S_OK},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // EXPECT rather than ASSERT, so one wrong row does not keep the rest from being checked.
    EXPECT_EQ(r.call(), r.status);
  }
}
