#pragma once
// Converters from the integers that cross the mirror interfaces to the OCCT enumerations that the
// called OCCT operations take. Every out-of-range value maps to a valid enumerator.
#include <Approx_ParametrizationType.hxx>
#include <GeomAbs_Shape.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <gp_EulerSequence.hxx>

namespace QV {

// A boolean: non-zero is Approx_IsoParametric, zero Approx_ChordLength (Approx_Centripetal is not
// reachable).
inline Approx_ParametrizationType ToApproxParametrization(int isoParametric) {
  return isoParametric ? Approx_IsoParametric : Approx_ChordLength;
}

// 0 to 24 unchanged; anything else gp_Intrinsic_ZYZ (25).
inline gp_EulerSequence ToGpEulerSequence(int value) {
  return value >= 0 && value <= 24 ? gp_EulerSequence(value) : gp_Intrinsic_ZYZ;
}

// 0 to 5 unchanged (C0, G1, C1, G2, C2, C3); anything else GeomAbs_CN.
inline GeomAbs_Shape ToGeomAbsShape(int value) { return value >= 0 && value <= 5 ? GeomAbs_Shape(value) : GeomAbs_CN; }

// 0 to 7 unchanged (compound to vertex); anything else TopAbs_SHAPE.
inline TopAbs_ShapeEnum ToTopAbsShapeEnum(int value) {
  return value >= 0 && value <= 7 ? TopAbs_ShapeEnum(value) : TopAbs_SHAPE;
}

}  // namespace QV
