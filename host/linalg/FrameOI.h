#pragma once
// The counted object of a Frame. It answers IUnknown and all five host frame identifiers with its
// one IFrame_QV part; the implementation-pointer identifier gives the Frame*, not the object.
// Count 0 after construction: the first QueryInterface gives the caller its reference.
#include "host/basis/WrapperObj.h"
#include "host/linalg/Frame.h"
#include "host/linalg/IFrame_QV.h"
#include "platform/com/ComPtr.h"

namespace QV {

class QV_API FrameOI : public WrapperObj {
 public:
  // Owns a new identity frame for the creator to fill (the host passes 1; there is nothing to
  // borrow, so every value owns one).
  explicit FrameOI(int own);
  // Wraps the caller's frame, which must outlive this object.
  explicit FrameOI(Frame& frame);
  FrameOI(const FrameOI&) = delete;
  FrameOI& operator=(const FrameOI&) = delete;
  ~FrameOI() override;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  Frame* GetFrame() { return m_frame; }
  IFrame_QV* Interface() { return &m_xFrame; }

  // The frame behind an interface pointer: p is asked for IFrame_QV and that answer for the
  // implementation pointer (HostCast). `keep` holds the answer until the caller is done with the
  // frame, which may belong to a tear-off that nobody else holds. Null for null p or when either
  // step fails.
  static Frame* GetFrame(IUnknown* p, ComPtr<IUnknown>& keep);

 private:
  struct XFrame_QV : IFrame_QVStubs<FrameOI> {
    using IFrame_QVStubs::IFrame_QVStubs;
    HRESULT GetOrigin(double out[3]) override;
    HRESULT SetOrigin(const double origin[3]) override;
    HRESULT Reset() override;
    HRESULT IsIdentity(VARIANT_BOOL* out) override;
    HRESULT GetAxis(int index, double out[3]) override;
    HRESULT SetAxis(int index, const double axis[3]) override;
    HRESULT Init(int index, VARIANT_BOOL orthogonalise) override;
  };

  Frame* m_frame;
  bool m_owned;
  XFrame_QV m_xFrame{this};
};

}  // namespace QV
