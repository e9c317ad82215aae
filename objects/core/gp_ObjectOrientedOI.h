#pragma once
// A stand-alone companion holding a gp_Trsf (the identity when made). It answers the mirror
// interfaces of a positioned gp value without acting on them, and hands out, for the host's frame
// identifiers other than IFrame_QV's own, a new host frame object holding its transformation. Its
// IObjectOriented part hands out the same frame; QueryInterface offers that part for no
// identifier. Nothing changes the transformation after construction except Assign.
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include "interfaces/IRV_gp_Object.h"
#include "interfaces/IRV_gp_Transformation.h"
#include "objects/core/StandardObjectPart.h"
#include "objects/core/TrsfFrame.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API gp_ObjectOrientedOI : public WrapperObj {
 public:
  static constexpr char kTypeName[] = "gp_Trsf";

  gp_ObjectOrientedOI() = default;
  explicit gp_ObjectOrientedOI(const gp_Trsf& trsf) : m_trsf(trsf) {}
  // The displacement that takes the standard axes onto the placement: its translation is the
  // placement's origin, its matrix columns are the placement's X, Y and main directions.
  explicit gp_ObjectOrientedOI(const gp_Ax3& placement);

  // IRV_Standard_Object and IUnknown, the implementation pointer, IRV_gp_Object,
  // IRV_gp_Transformation, then a new frame object for IFrame_QV2, IFrame, IFrame_QV4 and
  // IFrame_QV5.
  HRESULT QueryInterface(REFIID iid, void** out) override;

  gp_Trsf& Val() { return m_trsf; }
  const gp_Trsf& Val() const { return m_trsf; }
  // The part that QueryInterface does not hand out.
  IObjectOriented* ObjectOriented() { return &m_xObjectOriented; }

  static gp_ObjectOrientedOI* GetInverse(IUnknown* p) { return InverseOf<gp_ObjectOrientedOI>(p); }

 private:
  struct QV_API XRV_Standard_Object : StandardObjectPart<gp_ObjectOrientedOI, kTypeName> {
    using StandardObjectPart::StandardObjectPart;
    HRESULT Copy(IUnknown** out) override;
    // The transformation of another gp_ObjectOrientedOI.
    HRESULT Assign(IUnknown* other) override;
  };
  // Every slot E_NOTIMPL; SetAxis refuses a null axis first.
  struct QV_API XRV_gp_Object : IRV_gp_ObjectStubs<gp_ObjectOrientedOI> {
    using IRV_gp_ObjectStubs::IRV_gp_ObjectStubs;
    HRESULT SetAxis(IRV_gp_Ax1* axis) override;
  };
  // Every slot E_NOTIMPL; Translate, Scale and Transform refuse a null first argument first.
  struct QV_API XRV_gp_Transformation : IRV_gp_TransformationStubs<gp_ObjectOrientedOI> {
    using IRV_gp_TransformationStubs::IRV_gp_TransformationStubs;
    HRESULT Translate(const double v[3]) override;
    HRESULT Scale(const double centre[3], double factor) override;
    HRESULT Transform(IRV_gp_Trsf* trsf) override;
  };
  static HRESULT NewFrame(gp_ObjectOrientedOI* self, REFIID iid, void** out);

  XRV_Standard_Object m_xRV_Standard_Object{this};
  XRV_gp_Object m_xRV_gp_Object{this};
  XRV_gp_Transformation m_xRV_gp_Transformation{this};
  TrsfFramePart<gp_ObjectOrientedOI> m_xObjectOriented{this};
  gp_Trsf m_trsf;
};

}  // namespace QV
