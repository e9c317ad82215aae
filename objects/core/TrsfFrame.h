#pragma once
// How a value that holds a gp_Trsf turns into the host's frame object: a new FrameOI, made with 1,
// whose frame MatrOCCAdaptor::CopyOccTransform fills from the transformation (origin from the
// translation part, axes from the matrix columns). The frame is a snapshot: later changes of the
// transformation do not reach it.
#include <gp_Trsf.hxx>

#include "host/linalg/IFrame_QV.h"
#include "host/linalg/IObjectOriented.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Export.h"
#include "platform/com/IUnknown.h"

namespace QV {

// The new frame object's answer for iid (the object destroyed when that fails).
QV_API HRESULT HandOutTrsfFrame(const gp_Trsf& t, REFIID iid, void** out);

// The IObjectOriented part of such a value: GetFrame asks the outer object for the host frame
// identifier {D0C32852-...}; a null out answers DISP_E_PARAMNOTOPTIONAL.
template <class Outer>
struct TrsfFramePart : IObjectOrientedStubs<Outer> {
  using IObjectOrientedStubs<Outer>::IObjectOrientedStubs;
  HRESULT GetFrame(IUnknown** out) override {
    if (!out) return DISP_E_PARAMNOTOPTIONAL;
    return QueryAs(this->m_outer, IID_IFrame_QV2, out);
  }
};

}  // namespace QV
