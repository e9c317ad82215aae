#pragma once
// What the gp form wrappers (line, circle, plane, cylinder, cone, sphere, torus) share beyond the
// placement parts of GpPlacementParts.h: the IRV_gp_Object forms that set the whole position and
// write the main axis into an axis object, the writers into the object behind another gp value's
// interface, the copy of IRV_Standard_Object, and the getters' small writes.
#include <initializer_list>

#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_XYZ.hxx>

#include "objects/core/GpArguments.h"
#include "objects/core/GpPlacementParts.h"
#include "objects/core/StandardObjectPart.h"
#include "platform/com/Export.h"
#include "platform/com/Status.h"
#include "shape/convert/MatrOCCAdaptor.h"

struct IRV_gp_Ax1;
struct IRV_gp_Ax2;
struct IRV_gp_Ax3;

namespace QV {

// Writes value into the gp_Ax1OI behind the argument, an existing object changed in place. Null:
// DISP_E_PARAMNOTOPTIONAL; any other object: E_UNEXPECTED, nothing written.
QV_API HRESULT WriteAx1Into(IRV_gp_Ax1* into, const gp_Ax1& value);
// The same into a gp_Ax2OI. A gp_Ax3OI, which answers IRV_gp_Ax2 too, is refused like any other
// object: a right-handed value written into it would not be read back as written.
QV_API HRESULT WriteAx2Into(IRV_gp_Ax2* into, const gp_Ax2& value);

// The placement that the cone, sphere and torus wrappers start from: the origin, main direction
// (0, 0, -1), X direction (1, 0, 0), so Y is (0, -1, 0).
inline gp_Ax3 DownwardPlacement() { return gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1), gp_Dir(1, 0, 0)); }

// The point of a WXPoint argument, as GpArguments.h reads its arguments (null:
// DISP_E_PARAMNOTOPTIONAL).
inline HRESULT ReadPoint(const WXPoint* p, gp_Pnt& out) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  MatrOCCAdaptor::WXPointTo(*p, out);
  return S_OK;
}

// Writes value into *out; a null out answers S_OK and writes nothing.
inline HRESULT WriteIfAsked(double* out, double value) {
  if (out) *out = value;
  return S_OK;
}

// Each non-null out receives one coordinate.
inline void WriteCoords(const gp_XYZ& v, double* x, double* y, double* z) {
  if (x) *x = v.X();
  if (y) *y = v.Y();
  if (z) *z = v.Z();
}

// The ten coefficients of a quadric (gp_Sphere, gp_Cylinder, gp_Cone); all ten outs are required.
template <class Quadric>
HRESULT WriteQuadricCoefficients(const Quadric& q, double* a1, double* a2, double* a3, double* b1, double* b2,
                                 double* b3, double* c1, double* c2, double* c3, double* d) {
  for (const double* p : {a1, a2, a3, b1, b2, b3, c1, c2, c3, d})
    if (!p) return DISP_E_PARAMNOTOPTIONAL;
  q.Coefficients(*a1, *a2, *a3, *b1, *b2, *b3, *c1, *c2, *c3, *d);
  return S_OK;
}

// IRV_gp_Object of the values placed by a whole gp_Ax3: SetLocation, Location and SetPosition.
template <class Outer, class Base = GpObjectPart<Outer>>
struct GpPositionPart : Base {
  using Base::Base;
  HRESULT SetPosition(IRV_gp_Ax3* position) override {
    return With(ReadAx3, position, [this](const gp_Ax3& a) { this->m_outer->Val().SetPosition(a); });
  }
};

// ... and SetAxis, and Axis written into the axis object behind the argument.
template <class Outer>
struct GpPositionAxisPart : GpPositionPart<Outer, GpObjectAxisPart<Outer>> {
  using GpPositionPart<Outer, GpObjectAxisPart<Outer>>::GpPositionPart;
  HRESULT Axis(IRV_gp_Ax1* into) override { return WriteAx1Into(into, this->m_outer->Val().Axis()); }
};

// IRV_Standard_Object of a value class whose Copy is a new object made by its copy constructor.
template <class Outer, const char* TypeName>
struct GpCopyingStandardPart : StandardObjectPart<Outer, TypeName> {
  using StandardObjectPart<Outer, TypeName>::StandardObjectPart;
  HRESULT Copy(IUnknown** out) override {
    return StandardObjectPart<Outer, TypeName>::HandOutCopy(out, [this] { return new Outer(*this->m_outer); });
  }
};

}  // namespace QV
