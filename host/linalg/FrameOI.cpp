/*
 * Puts a status-code interface over a Frame. QueryInterface answers the listed interface
 * identifiers with one member part, whose methods reach the frame through m_outer, test the
 * pointer before the index, then delegate. The static GetFrame goes the other way, from an
 * interface pointer back to the Frame behind it.
 */
#include "host/linalg/FrameOI.h"

#include "platform/com/ImplCast.h"

namespace QV {

namespace {
// Gives HostCast<Frame> the type it reads the pointer as; the FrameOI's own address would be
// misread as a Frame.
void* FramePointer(FrameOI* o) { return o->GetFrame(); }
bool ValidIndex(int i) { return i >= 0 && i <= 2; }
}  // namespace

FrameOI::FrameOI(int) : m_frame(new Frame), m_owned(true) {}

FrameOI::FrameOI(Frame& frame) : m_frame(&frame), m_owned(false) {}

FrameOI::~FrameOI() {
  // Just the int constructor allocates; deleting a borrowed frame would free the caller's object.
  if (m_owned) delete m_frame;
}

HRESULT FrameOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<FrameOI> table{
      QiPart<&FrameOI::m_xFrame>(IID_IFrame_QV),
      QiPart<&FrameOI::m_xFrame>(IID_IFrame_QV2),
      QiPart<&FrameOI::m_xFrame>(IID_IFrame),
      QiPart<&FrameOI::m_xFrame>(IID_IFrame_QV4),
      QiPart<&FrameOI::m_xFrame>(IID_IFrame_QV5),
      QiPart<&FrameOI::m_xFrame>(IID_IUnknown),
      QiImpl(&FramePointer),
  };
  return table.Query(this, iid, out);
}

Frame* FrameOI::GetFrame(IUnknown* p, ComPtr<IUnknown>& keep) { return HostCast<Frame>(p, IID_IFrame_QV, keep); }

HRESULT FrameOI::XFrame_QV::GetOrigin(double out[3]) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_frame->GetOrigin().GetDataCopy(out);
  return S_OK;
}

HRESULT FrameOI::XFrame_QV::SetOrigin(const double origin[3]) {
  if (!origin) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->m_frame->SetOrigin(SMat(origin));
  return S_OK;
}

HRESULT FrameOI::XFrame_QV::Reset() {
  m_outer->m_frame->Reset();
  return S_OK;
}

HRESULT FrameOI::XFrame_QV::IsIdentity(VARIANT_BOOL* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = ToVB(m_outer->m_frame->IsIdentity(1e-10));
  return S_OK;
}

HRESULT FrameOI::XFrame_QV::GetAxis(int index, double out[3]) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  // Tested here because Frame::GetAxis throws for a bad index, while interface callers expect a
  // status.
  if (!ValidIndex(index)) return DISP_E_BADINDEX;
  m_outer->m_frame->GetAxis(index).GetDataCopy(out);
  return S_OK;
}

HRESULT FrameOI::XFrame_QV::SetAxis(int index, const double axis[3]) {
  if (!axis) return DISP_E_PARAMNOTOPTIONAL;
  // Frame::SetAxis returns false for a bad index and for a zero vector alike, so the index is
  // tested first to give each its own status.
  if (!ValidIndex(index)) return DISP_E_BADINDEX;
  // A zero axis has no direction: refused like a missing one, the frame unchanged.
  return m_outer->m_frame->SetAxis(index, SMat(axis)) ? S_OK : DISP_E_PARAMNOTOPTIONAL;
}

HRESULT FrameOI::XFrame_QV::Init(int index, VARIANT_BOOL orthogonalise) {
  if (!ValidIndex(index)) return DISP_E_BADINDEX;
  // The other two axes are parallel: the frame cannot be completed and stays as it was.
  return m_outer->m_frame->Init(index, orthogonalise != 0) ? S_OK : E_UNEXPECTED;
}

}  // namespace QV
