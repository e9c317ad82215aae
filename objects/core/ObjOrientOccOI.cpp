#include "objects/core/ObjOrientOccOI.h"

#include "host/linalg/FrameOI.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(ObjOrientOccOI)

namespace QV {

HRESULT ObjOrientOccOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<ObjOrientOccOI> table{
      QiPart<&ObjOrientOccOI::m_xObjectOriented_QV>(IID_IObjectOriented_QV),
      QiPart<&ObjOrientOccOI::m_xObjectOriented_QV>(IID_IUnknown),
      QiSelf(),
      QiDelegateTo<&ObjOrientOccOI::m_owner>(),
  };
  return table.Query(this, iid, out);
}

// The frame object handed out owns a copy of the companion's frame: a frame object that borrowed
// it would point into a freed companion once the client released the companion first.
HRESULT ObjOrientOccOI::XObjectOriented_QV::GetFrame(IUnknown** out) {
  if (!out) return S_OK;
  auto* frame = new FrameOI(1);
  frame->GetFrame()->Copy(m_outer->Val());
  return HandOutAs<IFrame_QV>(frame, out);
}

}  // namespace QV
