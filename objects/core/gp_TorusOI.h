#pragma once
// The torus value wrapper: one gp_Torus held by value, by default of radii 3 and 1 on the downward
// placement (DownwardPlacement). A geometric object that holds no OCCT geometry: its
// IGeometricObject_QV is the base's. Answers IRV_Standard_Object (also for IUnknown), through its
// base IGeometricObject_QV and IObjectOriented_QV, its mirror IRV_gp_Torus, IRV_gp_Object and
// IRV_gp_Transformation.
#include <gp_Torus.hxx>

#include "interfaces/IRV_gp_Torus.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/GpFormParts.h"

namespace QV {

class QV_API gp_TorusOI : public GeometricObjectOI {
 public:
  static constexpr char kTypeName[] = "gp_Torus";

  gp_TorusOI();

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // A new wrapper holding a copy of the value. GetH and AttachGeometry stay the base's: the value
  // is no OCCT geometry.
  GeometricObjectOI* Clone() override;

  // The wrapper behind any of its own interfaces; no reference taken.
  static gp_TorusOI* GetInverse(IUnknown* p) { return InverseOf<gp_TorusOI>(p); }

  gp_Torus& Val() { return m_torus; }
  const gp_Torus& Val() const { return m_torus; }

 private:
  struct QV_API XRV_gp_Torus : IRV_gp_TorusStubs<gp_TorusOI> {
    using IRV_gp_TorusStubs::IRV_gp_TorusStubs;
    HRESULT Init(IRV_gp_Ax3* position, double majorRadius, double minorRadius) override;
    HRESULT SetMajorRadius(double radius) override;
    HRESULT SetMinorRadius(double radius) override;
    HRESULT Area(double* out) override;
    // Only a TColStd_Array1OfRealOI takes them: another array class (or any other object) answers
    // E_UNEXPECTED, one without an array ERROR_INVALID_STATE.
    HRESULT Coefficients(IRV_TColStd_Array1* array) override;
    HRESULT MajorRadius(double* out) override;
    HRESULT MinorRadius(double* out) override;
    HRESULT Volume(double* out) override;
  };

  GpCopyingStandardPart<gp_TorusOI, kTypeName> m_xRV_Standard_Object{this};
  GpPositionPart<gp_TorusOI> m_xRV_gp_Object{this};
  GpTransformationPart<gp_TorusOI> m_xRV_gp_Transformation{this};
  XRV_gp_Torus m_xRV_gp_Torus{this};
  gp_Torus m_torus;
};

}  // namespace QV
