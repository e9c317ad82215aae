#pragma once
// Small OCCT shapes and values that tests in several folders build on.
#include <vector>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeSegment.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Trsf.hxx>

inline TopoDS_Shape Box10x20x30() { return BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(); }

inline TopoDS_Vertex VertexAt(double x, double y, double z) {
  return BRepBuilderAPI_MakeVertex(gp_Pnt(x, y, z)).Vertex();
}

// The closed triangle (0, 0, 0), (1, 0, 0), (0, 1, 0).
inline TopoDS_Wire Triangle() {
  return BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), Standard_True).Wire();
}

// The square 10 x 10 at height z, from the origin's corner.
inline TopoDS_Face SquareFace(double z) {
  BRepBuilderAPI_MakePolygon p(gp_Pnt(0, 0, z), gp_Pnt(10, 0, z), gp_Pnt(10, 10, z), gp_Pnt(0, 10, z), true);
  return BRepBuilderAPI_MakeFace(p.Wire(), true).Face();
}

inline TopoDS_Compound CompoundOf(const std::vector<TopoDS_Shape>& members) {
  TopoDS_Compound c;
  BRep_Builder b;
  b.MakeCompound(c);
  for (const TopoDS_Shape& m : members) b.Add(c, m);
  return c;
}

// The first sub-shape of the kind that exploring s meets; the null shape when there is none.
inline TopoDS_Shape FirstOf(const TopoDS_Shape& s, TopAbs_ShapeEnum kind) {
  TopExp_Explorer ex(s, kind);
  return ex.More() ? ex.Current() : TopoDS_Shape();
}

inline double FaceArea(const TopoDS_Shape& face) {
  GProp_GProps props;
  BRepGProp::SurfaceProperties(face, props);
  return props.Mass();
}

// The number of direct children of a shape.
inline int ChildCount(const TopoDS_Shape& s) {
  int n = 0;
  for (TopoDS_Iterator it(s); it.More(); it.Next()) ++n;
  return n;
}

// The straight segment from a to b, as a trimmed line.
inline Handle(Geom_Curve) SegmentCurve(const gp_Pnt& a, const gp_Pnt& b) { return GC_MakeSegment(a, b).Value().get(); }

inline TopLoc_Location Translation(double x, double y, double z) {
  gp_Trsf t;
  t.SetTranslation(gp_Vec(x, y, z));
  return TopLoc_Location(t);
}

inline double Volume(const TopoDS_Shape& s) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(s, props);
  return props.Mass();
}

// The cubic B-spline through the poles (0, 0), (1, 2), (3, 2), (4, 0).
inline Handle(Geom2d_BSplineCurve) Cubic2d() {
  TColgp_Array1OfPnt2d poles(1, 4);
  poles(1) = gp_Pnt2d(0, 0);
  poles(2) = gp_Pnt2d(1, 2);
  poles(3) = gp_Pnt2d(3, 2);
  poles(4) = gp_Pnt2d(4, 0);
  TColStd_Array1OfReal knots(1, 2);
  knots(1) = 0;
  knots(2) = 1;
  TColStd_Array1OfInteger mults(1, 2);
  mults(1) = 4;
  mults(2) = 4;
  return new Geom2d_BSplineCurve(poles, knots, mults, 3);
}
