/*
 * Carries pairs of doubles into OCCT 2D values and results back out through MatrOCCAdaptor, and
 * raises matrix faults as exceptions. The pair readers make no null test, so the caller must.
 */
#include "objects/core/Gp2dValues.h"

#include <cmath>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp.hxx>

#include "host/planar/Point2D.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

gp_Pnt2d PairToPnt2d(const double* pair) {
  gp_Pnt2d p;
  MatrOCCAdaptor::CopyPoint2Dto(Point2D(pair), p);
  return p;
}

gp_Vec2d PairToVec2d(const double* pair) {
  gp_Vec2d v;
  MatrOCCAdaptor::CopyVector2DTo(QV2D{pair[0], pair[1]}, v);
  return v;
}

gp_XY PairToXY(const double* pair) { return PairToPnt2d(pair).XY(); }

gp_Dir2d PairToDir2d(const double* pair) {
  gp_Dir2d d;
  MatrOCCAdaptor::CopyDirection2Dto(Point2D(pair), d);
  return d;
}

void RequireIndex12(int index, const char* message) {
  if (index < 1 || index > 2) throw Standard_OutOfRange(message);
}

void RequireInvertible(const gp_Mat2d& m) {
  // Only a practically zero determinant is refused: rows (1, 2) and (2, 4) give 4 - 4 = 0 and
  // throw, a diagonal of 1e-10 gives 1e-20 and passes.
  if (std::fabs(m.Determinant()) <= gp::Resolution())
    throw Standard_ConstructionError("gp_Mat2d::Invert() - matrix has zero determinant");
}

HRESULT WritePoint2D(QV2D* out, const gp_XY& value) {
  if (out) MatrOCCAdaptor::CopyPoint2D(*out, value);
  return S_OK;
}

}  // namespace QV
