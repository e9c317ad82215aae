#pragma once
// The framework curve over an OCCT curve, so that a host curve geometry can show, measure and
// sample it. It shares the curve with the curve object it was made from: changes made through
// that object are seen here. Without a curve it moves no point, is not closed, has an empty
// parameter range, and its length (and so sampling) raises Standard_NullObject.
#include <Geom_Curve.hxx>

#include "host/basis/Range.h"
#include "host/curves/Curve.h"

namespace QV {

class QV_API CurveOcc : public Curve {
 public:
  CurveOcc() = default;
  // Shares the curve.
  explicit CurveOcc(const Handle(Geom_Curve) & curve) : m_curve(curve) {}
  // The Curve part copied, the curve shared.
  CurveOcc(const CurveOcc& other) = default;
  CurveOcc& operator=(const CurveOcc& other) = default;
  ~CurveOcc() override = default;

  // ICurve_QV and IUnknown: a new curve object on the same OCCT curve, asked for the identifier
  // (each call makes another object); any other identifier E_NOINTERFACE; a null out-pointer
  // DISP_E_PARAMNOTOPTIONAL.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  using Curve::Execute;
  // "Sample": the pointer "CurveSampling" (a host CurveSampling; without it nothing is done)
  // receives the polyline at the double "Deviation". A curve shorter than 1e10 is sampled over
  // its parameter range; a longer (unbounded) one over the part that covers the box under the
  // pointer "m_vvLocal" scaled by 2.5; without a box (or a box the curve does not cover) nothing
  // is sampled. Any other command: false.
  bool Execute(const char* command, Dictionary& dict) override;
  // n = length / deviation (at least 2) parameters evenly spaced over the parameter range, both
  // ends included; 0 and nothing written for a deviation not above 1e-8.
  unsigned GetSamplingArray(double deviation, CArray<double, double>& params) override;
  void GetPoint(double t, SMat& out) override;
  // The point at ratio 0 for end 0, at ratio 1 for any other.
  void GetEnd(unsigned char end, SMat& out) override;
  // 16 points evenly spaced over the parameter range; over [-1e10, 1e10] only its two ends for a
  // range longer than that. Empty without curve.
  void GetDims(Box& box) override;
  bool IsClosed() override;
  // The point and the first derivative (not normalised) at t.
  void GetTangent(double t, Ray& out) override;
  double GetLength() override;

  // Empty without curve, else (FirstParameter, LastParameter).
  RangeScalar GetParameterRange() const;
  double GetParamAtRatio(double ratio) const;
  void GetPointRatio(double ratio, SMat& out);

  const Handle(Geom_Curve) & GetCurve() const { return m_curve; }

 private:
  static HRESULT CurveView(CurveOcc* self, REFIID iid, void** out);

  Handle(Geom_Curve) m_curve;
};

}  // namespace QV
