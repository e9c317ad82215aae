#pragma once
// The frame companion that every 3D geometry wrapper hands out, as a new object, for
// IObjectOriented_QV. It keeps one reference on the wrapper it was made for (its owner), so the
// owner outlives it, and owns a host frame of its own, the identity when made: no operation fills
// it from the geometry or applies it to the geometry. Identifiers it does not answer itself are
// passed to the owner.
#include <optional>

#include "host/linalg/Frame.h"
#include "interfaces/IObjectOriented_QV.h"
#include "objects/core/GeometricObjectOI.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API ObjOrientOccOI : public WrapperObj {
 public:
  static constexpr char kClassName[] = "ObjOrientOccOI";

  // No owner and no frame yet.
  ObjOrientOccOI() = default;
  // Takes a reference on the owner; the frame is the identity.
  explicit ObjOrientOccOI(GeometricObjectOI* owner) : m_owner(owner), m_frame(std::in_place) {}

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // The wrapper the companion was made for (the companion holds its reference); null without one.
  GeometricObjectOI* GetOwner() const { return m_owner.Get(); }
  // The companion's frame, made (the identity) when it has none yet.
  Frame& Val() {
    if (!m_frame) m_frame.emplace();
    return *m_frame;
  }

  static ObjOrientOccOI* GetInverse(IObjectOriented_QV* p) { return InverseOf<ObjOrientOccOI>(p); }

 private:
  struct QV_API XObjectOriented_QV : IObjectOriented_QVStubs<ObjOrientOccOI> {
    using IObjectOriented_QVStubs::IObjectOriented_QVStubs;
    HRESULT GetFrame(IUnknown** out) override;
  };

  XObjectOriented_QV m_xObjectOriented_QV{this};
  RefPtr<GeometricObjectOI> m_owner;
  std::optional<Frame> m_frame;
};

}  // namespace QV
