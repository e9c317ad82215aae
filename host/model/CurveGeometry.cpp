#include "host/model/CurveGeometry.h"

#include "host/bounds/Box.h"
#include "host/curves/Curve.h"

namespace QV {

CurveGeometry::CurveGeometry() : Geometry("Curve") {}

CurveGeometry::~CurveGeometry() {
  if (m_curve) m_curve->Release();
}

void CurveGeometry::AttachCurve(Curve* curve) {
  Curve* old = m_curve;
  m_curve = curve;
  if (old) old->Release();  // also when the same curve comes again: its passed reference replaces the held one
  SetModifiedNow();
}

void CurveGeometry::GetDims(Box& out) {
  if (m_curve)
    m_curve->GetDims(out);
  else
    out.SetEmpty();
}

bool CurveGeometry::IsValid() { return m_curve && m_curve->IsValid(); }

Geometry* CurveGeometry::Clone(Dictionary*) {
  Curve* curve = nullptr;
  if (m_curve) {
    ObjectQV* made = m_curve->Clone();  // with its creation reference
    curve = dynamic_cast<Curve*>(made);
    if (!curve) {
      if (made) made->Release();
      return nullptr;
    }
  }
  auto* copy = new CurveGeometry;
  copy->AttachCurve(curve);
  return copy;
}

}  // namespace QV
