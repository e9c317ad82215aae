#include "shape/convert/TopoDS_ShellAdaptor.h"

#include <set>

#include <IntCurvesFace_ShapeIntersector.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_TShape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include "shape/convert/TShapeChildren.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"

namespace QV {
namespace {

// Turns over the faces stored in the shape's shared data and in the shared data of the
// containers below it, each shared data once however often it is met.
void SwapStoredFaces(const TopoDS_Shape& container, std::set<const TopoDS_TShape*>& done) {
  if (!done.insert(container.TShape().get()).second) return;
  bool changed = false;
  for (TopoDS_ListIteratorOfListOfShape it(TShapeChildren::Of(container)); it.More(); it.Next()) {
    TopoDS_Shape& child = it.ChangeValue();
    if (child.IsNull()) continue;
    if (child.ShapeType() == TopAbs_FACE) {
      child.Reverse();
      changed = true;
    } else if (child.ShapeType() < TopAbs_FACE) {
      SwapStoredFaces(child, done);
    }
  }
  if (changed) container.TShape()->Modified(true);
}

}  // namespace

bool TopoDS_ShellAdaptor::GetExternal_IsNormal(const TopoDS_Shape& shape, const gp_Lin& ray) {
  if (shape.IsNull()) return false;
  IntCurvesFace_ShapeIntersector intersector;
  intersector.Load(shape, 0.01);
  intersector.Perform(ray, -0.02, 1.7976931348623157e308);
  if (!intersector.IsDone() || intersector.NbPnt() < 1) return false;
  // A second hit further along the ray: the ray meets the shape again, so it does not leave it.
  for (int i = 1; i < intersector.NbPnt(); ++i) {
    if (intersector.WParameter(i + 1) - intersector.WParameter(i) > 0.0001) return false;
  }
  return intersector.Pnt(1).Distance(ray.Location()) <= 0.001;
}

bool TopoDS_ShellAdaptor::GetExternalGeometricNormal(const TopoDS_Face& face, const TopoDS_Shape& shape, gp_Lin& ray) {
  gp_Pnt p;
  gp_Dir n;
  TopoDS_FaceAdaptor::GetNormalRelative(face, 0.5, 0.5, p, n);
  ray = gp_Lin(p, n);
  if (GetExternal_IsNormal(shape, ray)) return true;
  ray = gp_Lin(p, n.Reversed());
  return GetExternal_IsNormal(shape, ray);
}

ETri TopoDS_ShellAdaptor::IsExternalNormals(const TopoDS_Shape& shape) {
  if (shape.IsNull()) return ETri_Undetermined;
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Face& face = TopoDS::Face(ex.Current());
    gp_Lin ray;
    if (!GetExternalGeometricNormal(face, shape, ray)) continue;
    gp_Pnt p;
    gp_Dir n;
    TopoDS_FaceAdaptor::GetNormalRelative(face, 0.5, 0.5, p, n);
    return n.Dot(ray.Direction()) > 1e-10 ? ETri_True : ETri_False;
  }
  return ETri_Undetermined;
}

void TopoDS_ShellAdaptor::SwapSides(TopoDS_Shape& shape) {
  if (shape.IsNull()) return;
  if (shape.ShapeType() == TopAbs_FACE) {
    shape.Reverse();
    return;
  }
  if (shape.ShapeType() > TopAbs_FACE) return;
  std::set<const TopoDS_TShape*> done;
  SwapStoredFaces(shape, done);
}

void TopoDS_ShellAdaptor::EnsureExternalNormals(TopoDS_Shape& shape) {
  if (shape.IsNull() || shape.ShapeType() >= TopAbs_FACE) return;
  if (IsExternalNormals(shape) == ETri_False) SwapSides(shape);
}

}  // namespace QV
