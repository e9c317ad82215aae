#pragma once
// The geometry of a curve entity (type name "Curve"): one framework curve, kept through its count.
#include "host/model/Geometry.h"

namespace QV {
class Curve;

class QV_API CurveGeometry : public Geometry {
 public:
  CurveGeometry();
  // Gives back the curve's reference.
  ~CurveGeometry() override;

  // Takes over the passed reference of `curve` (may be null) and gives back the previous curve.
  void AttachCurve(Curve* curve);
  Curve* GetCurve() const { return m_curve; }

  // Geometry.
  EDim GetDimension() override { return EDim_Curves; }
  bool IsEmpty() override { return m_curve == nullptr; }
  // Gives the curve back.
  void Empty() override { AttachCurve(nullptr); }
  // The curve's box; empty without curve.
  void GetDims(Box& out) override;
  bool IsValid() override;
  // A new curve geometry (count 0) holding the curve's own clone; without curve, an empty one.
  // Null when the curve gives no clone.
  Geometry* Clone(Dictionary* params) override;

 private:
  Curve* m_curve = nullptr;
};

}  // namespace QV
