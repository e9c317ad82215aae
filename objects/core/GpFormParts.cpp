/*
 * Overwrites the value held by an existing axis or coordinate system object, so everyone holding
 * that object sees the change.
 */
#include "objects/core/GpFormParts.h"

#include "interfaces/IRV_gp_Ax1.h"
#include "interfaces/IRV_gp_Ax2.h"
#include "objects/core/Wrapper.h"
#include "objects/core/gp_Ax1OI.h"
#include "objects/core/gp_Ax2OI.h"

namespace QV {

namespace {

template <class T, class I, class V>
HRESULT WriteValueInto(I* into, const V& value) {
  // The lambda returns nothing, so WithObjectBehind answers S_OK once the assignment is done.
  return WithObjectBehind<T, I>(into, [&](T& target) { target.Val() = value; });
}

}  // namespace

HRESULT WriteAx1Into(IRV_gp_Ax1* into, const gp_Ax1& value) { return WriteValueInto<gp_Ax1OI>(into, value); }

HRESULT WriteAx2Into(IRV_gp_Ax2* into, const gp_Ax2& value) { return WriteValueInto<gp_Ax2OI>(into, value); }

}  // namespace QV
