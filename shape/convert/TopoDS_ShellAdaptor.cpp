#include "shape/convert/TopoDS_ShellAdaptor.h"

#include <set>

#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_TShape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include "shape/convert/SurfaceNormal.h"
#include "shape/convert/TShapeChildren.h"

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

// A point inside the face with the face's unit normal there: the middle of the face's own UV
// bounds, else the first inner point of a 9 x 9 grid of them that the face classifier puts inside
// the face. False when no such point is found or the surface has no normal at it.
bool PointInFace(const TopoDS_Face& face, gp_Pnt& p, gp_Dir& n) {
  if (face.IsNull() || BRep_Tool::Surface(face).IsNull()) return false;
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  BRepTools::UVBounds(face, u1, u2, v1, v2);
  const double tol = BRep_Tool::Tolerance(face);
  const auto inside = [&](double s, double t, double uv[2]) {
    uv[0] = u1 + s * (u2 - u1);
    uv[1] = v1 + t * (v2 - v1);
    return BRepClass_FaceClassifier(face, gp_Pnt2d(uv[0], uv[1]), tol).State() == TopAbs_IN;
  };
  double uv[2];
  bool found = inside(0.5, 0.5, uv);
  for (int i = 1; i <= 9 && !found; ++i)
    for (int j = 1; j <= 9 && !found; ++j) found = inside(i / 10.0, j / 10.0, uv);
  return found && FaceUnitNormal(face, uv, p, n);
}

// The side of the face that looks out of the shape: +1 along the face's normal, -1 against it,
// 0 when neither ray from the face's point leaves the shape or the face gives no point. The ray
// tested last is written, except when there is no point.
int OutwardSide(const TopoDS_Face& face, const TopoDS_Shape& shape, gp_Lin& ray) {
  gp_Pnt p;
  gp_Dir n;
  if (!PointInFace(face, p, n)) return 0;
  ray = gp_Lin(p, n);
  if (TopoDS_ShellAdaptor::GetExternal_IsNormal(shape, ray)) return 1;
  ray = gp_Lin(p, n.Reversed());
  return TopoDS_ShellAdaptor::GetExternal_IsNormal(shape, ray) ? -1 : 0;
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
  return OutwardSide(face, shape, ray) != 0;
}

ETri TopoDS_ShellAdaptor::IsExternalNormals(const TopoDS_Shape& shape) {
  if (shape.IsNull()) return ETri_Undetermined;
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
    gp_Lin ray;
    const int side = OutwardSide(TopoDS::Face(ex.Current()), shape, ray);
    if (side != 0) return side > 0 ? ETri_True : ETri_False;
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
