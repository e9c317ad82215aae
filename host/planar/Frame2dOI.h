#pragma once
// The counted object of a 2D frame, held as a Ray2D (origin, X direction). Answers IFrame2d_QV,
// IUnknown and the implementation pointer (itself). Count 0 after construction.
#include "host/basis/WrapperObj.h"
#include "host/planar/IFrame2d_QV.h"
#include "host/planar/Ray2D.h"

namespace QV {

class QV_API Frame2dOI : public WrapperObj {
 public:
  // Origin 0, X direction (1, 0).
  Frame2dOI() = default;
  Frame2dOI(const Frame2dOI&) = delete;
  Frame2dOI& operator=(const Frame2dOI&) = delete;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  Ray2D& GetRay2D() { return m_ray; }
  IFrame2d_QV* Interface() { return &m_xFrame2d; }

 private:
  struct XFrame2d_QV : IFrame2d_QVStubs<Frame2dOI> {
    using IFrame2d_QVStubs::IFrame2d_QVStubs;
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
