#pragma once
// The counted object of a 2D frame, held as a Ray2D (origin, X direction). Answers IFrame2d_QV,
// IUnknown and the implementation pointer (itself). Count 0 after construction.
#include "host/basis/RefObj.h"
#include "host/planar/IFrame2d_QV.h"
#include "host/planar/Ray2D.h"
#include "platform/com/InterfacePart.h"

namespace QV {

class QV_API Frame2dOI : public RefObj {
 public:
  // Origin 0, X direction (1, 0).
  Frame2dOI() { Construct(); }
  Frame2dOI(const Frame2dOI&) = delete;
  Frame2dOI& operator=(const Frame2dOI&) = delete;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  Ray2D& GetRay2D() { return m_ray; }
  IFrame2d_QV* Interface() { return &m_xFrame2d; }

 private:
  class XFrame2d_QV : public InterfacePart<Frame2dOI, IFrame2d_QV> {
   public:
    using InterfacePart::InterfacePart;
    HRESULT SetOrigin(const double origin[2]) override;
    HRESULT GetOrigin(double out[2]) override;
    HRESULT SetXAxis(const double axis[2]) override;
    HRESULT GetXAxis(double out[2]) override;
    HRESULT Reset() override;
    HRESULT GetYAxis(double out[2]) override;
  };

  Ray2D m_ray;
  XFrame2d_QV m_xFrame2d{this};
};

}  // namespace QV
