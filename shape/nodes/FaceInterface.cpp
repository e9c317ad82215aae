// The face node's QueryInterface, its construction from a wire node or a surface object and its
// statics. The slots of IBRepFace_QV answer E_NOTIMPL through their stub base.
#include "objects/geometry/Geom_SurfaceOI.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeInterfaces.h"
#include "shape/nodes/WireQv.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

FaceQv::FaceQv(IUnknown* source) : ShapeQv(ShapeType_Face) {
  if (!source) return;
  // A wire node gives the face its wire; otherwise a surface object its surface. A source that
  // holds nothing (a wire node without wire, a surface object without surface) leaves the face
  // empty.
  if (WireQv* wire = NodeBehind<WireQv>(source, IID_IBRepWire_QV)) {
    if (!wire->IsNull()) Init(wire->WireOc());
    return;
  }
  ComPtr<IUnknown> keep;
  if (Geom_SurfaceOI* surface = WrapperCast<Geom_SurfaceOI>(source, IID_IUVSurface_QV, keep)) {
    Handle(Geom_Surface) s = surface->Val();
    if (!s.IsNull()) Init(s);
  }
}

HRESULT FaceQv::QueryInterface(REFIID iid, void** out) {
  static const QiTable<FaceQv> table{
      QiPart<&FaceQv::m_xBRepFace_QV>(IID_IBRepFace_QV),
      QiPart<&FaceQv::m_xBRepFace_QV>(IID_IUnknown),
      QiSelf(),
      QiBaseClass<ShapeQv>(),
  };
  return table.Query(this, iid, out);
}

FaceQv* FaceQv::GetInverse(IBRepFace_QV* p) { return NodeBehind<FaceQv>(p, IID_IBRepFace_QV); }

const TopoDS_Face& FaceQv::Oc(IBRepFace_QV* p) {
  return RequireNode<FaceQv>(p, IID_IBRepFace_QV, "FaceQv::Oc: not a face node").FaceOc();
}

}  // namespace QV
