// The face's commands for faces that cannot be shown as they are: "CreateFiniteClone" gives an
// unbounded face a finite boundary sized from the scene and hands back the boundary at infinity,
// "AddNaturalWires" gives a face its surface's natural boundary.
#include <algorithm>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepLib.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "host/basis/Dictionary.h"
#include "host/planar/PointArray2D.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/SurfaceQv.h"
#include "shape/nodes/WireQv.h"

namespace QV {

namespace {

// A new edge node over the curve (BRepBuilderAPI_MakeEdge of its natural range), with the range
// limited to (first, last) when a range is given, added to the wire. The range is set before the
// edge joins the wire, while its shape is still free to take new vertices.
void AddCurveEdge(WireQv* wire, const Handle(Geom_Curve) & curve, const double* range = nullptr) {
  auto* edge = dynamic_cast<EdgeQv*>(ShapeQv::Create(BRepBuilderAPI_MakeEdge(curve).Edge(), nullptr, nullptr));
  if (!edge) return;
  if (range) edge->SetRange(range[0], range[1]);
  wire->AddEdge(edge, false);
  edge->Release();  // the wire holds its own reference
}

}  // namespace

bool FaceQv::CreateFiniteClone(Dictionary* dict) {
  if (!dict || IsFinite(ETri_Undetermined) || IsClosedBoth()) return true;
  if (dict->Has("CanDo")) {
    dict->SetBool("CanDo", true);
    return true;
  }
  const Handle(Geom_Surface) surface = GetSurface();
  if (surface.IsNull()) return true;
  const double scene = dict->GetDouble("SceneSize");
  if (scene > 1e306) return true;  // no scene size: nothing to size the boundary by
  const double h = scene * 0.5;
  if (h < 1e-8) return true;
  double margin = h * 0.005;
  if (dict->HasDouble("PixelSize")) {
    const double pixel = dict->GetDouble("PixelSize");
    if (2.0 * pixel > 1e-10) margin = std::min(2.0 * pixel, h * 0.005);
  }
  const double o = h + margin;

  auto* infinity = new std::vector<ShapeQv*>;  // the caller's, with the nodes in it
  dict->SetPointer("InfinityWires", infinity);

  const int k = FindClosedParameter();
  if (k < 0) {
    PointArray2D square;
    square.Add(-h, -h);
    square.Add(h, -h);
    square.Add(h, h);
    square.Add(-h, h);
    AddWire(square);
    TopoDS_Wire outer = BRepBuilderAPI_MakePolygon(surface->Value(-o, -o), surface->Value(o, -o), surface->Value(o, o),
                                                   surface->Value(-o, o), true)
                            .Wire();
    BRepLib::BuildCurves3d(outer, 1e-5, GeomAbs_C1, 14, 0);
    if (ShapeQv* node = ShapeQv::Create(outer, nullptr, nullptr)) infinity->push_back(node);
    return true;
  }

  // Closed in one direction: the boundary runs along the closed direction at -h and +h of the
  // open one, joined by the seam at both ends of the closed range.
  const bool closedInU = k == 0;
  auto iso = [&](double t) { return closedInU ? surface->VIso(t) : surface->UIso(t); };
  auto seam = [&](double t) { return closedInU ? surface->UIso(t) : surface->VIso(t); };
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  surface->Bounds(u1, u2, v1, v2);
  const double b1 = closedInU ? u1 : v1;
  const double b2 = closedInU ? u2 : v2;
  const double along[2] = {-h, h};

  auto* own = new WireQv(true);
  AddWire(own);
  own->Release();  // the face's reference remains
  auto outerWire = [&](double t) {
    auto* wire = new WireQv(true);
    infinity->push_back(wire);
    AddCurveEdge(wire, iso(t));
  };
  AddCurveEdge(own, iso(-h));
  outerWire(-o);
  AddCurveEdge(own, seam(b2), along);
  AddCurveEdge(own, iso(h));
  outerWire(o);
  AddCurveEdge(own, seam(b1), along);
  return true;
}

bool FaceQv::AddNaturalWires(Dictionary* dict) {
  // Closed as "NeedNaturalWires" sees it: a sphere, whose V ends are poles, counts as closed.
  if (!dict || GetSurfaceQv().IsGeometricallyClosed()) return true;
  auto* natural = new std::vector<ShapeQv*>;  // the caller's, with the nodes in it
  dict->SetPointer("NaturalWires", natural);
  BRepBuilderAPI_MakeFace maker;
  maker.Init(GetSurface(), true, 1e-4);
  const TopoDS_Face bounded = maker.Face();
  for (TopoDS_Iterator it(bounded); it.More(); it.Next()) {
    TopoDS_Wire wire = TopoDS::Wire(it.Value());  // anything else: Standard_TypeMismatch "TopoDS::Wire"
    AddWire(wire);
    if (ShapeQv* node = ShapeQv::Create(wire, nullptr, nullptr)) natural->push_back(node);
  }
  return true;
}

}  // namespace QV
