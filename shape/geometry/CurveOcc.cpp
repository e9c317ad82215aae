/*
 * Answers the host's questions about a curve by evaluating the shared OCCT curve on demand;
 * nothing computed is cached. Positions given as a ratio run from GetEnd through GetPointRatio and
 * GetParamAtRatio to GetPoint. A ratio divides the parameter range, not the arc length, so equal
 * steps need not be equally far apart on the curve. One limit decides what counts as unbounded,
 * but Execute compares the arc length with it and GetDims the width of the parameter range.
 */
#include "shape/geometry/CurveOcc.h"

#include <cstring>

#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Standard_NullObject.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "host/basis/Dictionary.h"
#include "host/bounds/Box.h"
#include "host/linalg/Ray.h"
#include "host/linalg/SMat.h"
#include "interfaces/ICurve_QV.h"
#include "objects/geometry/Geom_CurveOI.h"
#include "platform/com/QiTable.h"
#include "shape/convert/CurveAdaptor.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/mesh/BRepSampler.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

namespace {

// Curves at least this long are sampled and boxed as unbounded.
constexpr double kUnboundedLength = 1e10;

}  // namespace

HRESULT CurveOcc::QueryInterface(REFIID iid, void** out) {
  static const QiTable<CurveOcc> table{
      QiTearOff(IID_ICurve_QV, &CurveView),
      QiTearOff(IID_IUnknown, &CurveView),
  };
  return table.Query(this, iid, out);
}

// A new curve object on the shared curve, each time it is asked for.
HRESULT CurveOcc::CurveView(CurveOcc* self, REFIID iid, void** out) {
  Geom_CurveOI* wrapper = NewWrapper<Geom_CurveOI>();
  if (wrapper) wrapper->Val() = self->m_curve;
  return HandOutWrapper(wrapper, iid, out);
}

bool CurveOcc::Execute(const char* command, Dictionary& dict) {
  if (!command || std::strcmp(command, "Sample") != 0) return false;
  auto* sampling = static_cast<CurveSampling*>(dict.GetPointer("CurveSampling"));
  // True here means that the command was recognised, not that anything was sampled.
  if (!sampling) return true;
  const double deviation = dict.GetDouble("Deviation");
  // Measured before a range is chosen, so a missing curve raises the exception here and
  // GetCurveSampling is not reached.
  const double length = GetLength();
  Range range;
  if (length < kUnboundedLength) {
    range = GetParameterRange();
  } else if (auto* box = static_cast<Box*>(dict.GetPointer("m_vvLocal"))) {
    // With an empty box the range keeps its default value, just as without a box.
    if (!box->IsEmpty()) range = CurveAdaptor::GetSamplingRangeInfiniteCurve(m_curve, *box, 2.5);
  }
  BRepSampler::GetCurveSampling(m_curve, range.lower, range.upper, deviation, length, sampling);
  return true;
}

unsigned CurveOcc::GetSamplingArray(double deviation, CArray<double, double>& params) {
  // Tested before the length is taken: it keeps the division away from zero, and a missing curve
  // does not raise for such a deviation.
  if (deviation <= 1e-8) return 0;
  // The quotient is cut to a whole number and counts points, not intervals: length 10 and
  // deviation 3 give n = 3, with ratios 0, 0.5 and 1.
  unsigned n = unsigned(GetLength() / deviation);
  // At least two points also keep the divisor n - 1 below from being zero.
  if (n < 2) n = 2;
  params.SetSize(INT_PTR(n), -1);
  for (unsigned i = 0; i < n; ++i) params[INT_PTR(i)] = GetParamAtRatio(double(i) / double(n - 1));
  return n;
}

void CurveOcc::GetPoint(double t, SMat& out) {
  if (!m_curve.IsNull()) MatrOCCAdaptor::CopyPoint(out, m_curve->Value(t));
}

void CurveOcc::GetEnd(unsigned char end, SMat& out) { GetPointRatio(end != 0 ? 1.0 : 0.0, out); }

void CurveOcc::GetDims(Box& box) {
  box.SetEmpty();
  if (m_curve.IsNull()) return;
  Range range = GetParameterRange();
  const bool unbounded = range.upper - range.lower > kUnboundedLength;
  // Replaces the curve's own limits, which may be infinite, by finite ones at which a point can be
  // evaluated.
  if (unbounded) range.Set(-kUnboundedLength, kUnboundedLength);
  const int n = unbounded ? 2 : 16;
  for (int i = 0; i < n; ++i) {
    SMat p;
    // Dividing by n - 1 makes the last step land on the upper end: for the range 0 to 15 the 16
    // points lie at 0, 1, 2 and so on up to 15.
    GetPoint(Range::GetPoint(double(i) / (n - 1), range.lower, range.upper), p);
    box.Include(p);
  }
}

bool CurveOcc::IsClosed() { return !m_curve.IsNull() && m_curve->IsClosed(); }

void CurveOcc::GetTangent(double t, Ray& out) {
  if (m_curve.IsNull()) return;
  gp_Pnt p;
  gp_Vec d;
  // D1 yields point and derivative in one evaluation; the direction's length therefore depends on
  // the curve's parametrisation.
  m_curve->D1(t, p, d);
  MatrOCCAdaptor::CopyPoint(out.origin, p);
  out.direction.Set(d.X(), d.Y(), d.Z());
}

// Integrates the arc length anew on each call, over the curve's full parameter range.
double CurveOcc::GetLength() {
  if (m_curve.IsNull()) throw Standard_NullObject("CurveOcc::GetLength: no curve");
  GeomAdaptor_Curve adaptor(m_curve, m_curve->FirstParameter(), m_curve->LastParameter());
  return GCPnts_AbscissaPoint::Length(adaptor);
}

RangeScalar CurveOcc::GetParameterRange() const {
  if (m_curve.IsNull()) return RangeScalar();
  return RangeScalar(m_curve->FirstParameter(), m_curve->LastParameter());
}

double CurveOcc::GetParamAtRatio(double ratio) const { return GetParameterRange().GetPoint(ratio); }

void CurveOcc::GetPointRatio(double ratio, SMat& out) { GetPoint(GetParamAtRatio(ratio), out); }

}  // namespace QV
