// The vertex node's product interface IBRepVertex_QV, its QueryInterface and statics.
#include <BRep_Tool.hxx>
#include <gp_Pnt.hxx>

#include "shape/nodes/NodeInterfaces.h"
#include "shape/nodes/VertexQv.h"

namespace QV {

// The table is built on the first call and shared by all vertex nodes; it names members, and Query
// applies them to this node. IUnknown is answered by the same part as IBRepVertex_QV, which keeps
// the COM identity pointer constant.
HRESULT VertexQv::QueryInterface(REFIID iid, void** out) {
  static const QiTable<VertexQv> table{
      QiPart<&VertexQv::m_xBRepVertex_QV>(IID_IBRepVertex_QV),
      QiPart<&VertexQv::m_xBRepVertex_QV>(IID_IUnknown),
      QiSelf(),
      QiBaseClass<ShapeQv>(),
  };
  return table.Query(this, iid, out);
}

VertexQv* VertexQv::GetInverse(IBRepVertex_QV* p) { return NodeBehind<VertexQv>(p, IID_IBRepVertex_QV); }

const TopoDS_Vertex& VertexQv::Oc(IBRepVertex_QV* p) {
  return RequireNode<VertexQv>(p, IID_IBRepVertex_QV, "VertexQv::Oc: not a vertex node").VertexOc();
}

HRESULT VertexQv::XBRepVertex_QV::GetPoint(double* x, double* y, double* z) {
  if (!x || !y || !z) return DISP_E_PARAMNOTOPTIONAL;
  if (m_outer->IsNull()) return E_UNEXPECTED;
  const gp_Pnt p = BRep_Tool::Pnt(m_outer->VertexOc());
  *x = p.X();
  *y = p.Y();
  *z = p.Z();
  return S_OK;
}

// A null array gives S_OK with nothing written, whereas a null pointer passed to GetPoint is an
// error.
HRESULT VertexQv::XBRepVertex_QV::GetPointV(double xyz[3]) { return xyz ? GetPoint(&xyz[0], &xyz[1], &xyz[2]) : S_OK; }

HRESULT VertexQv::XBRepVertex_QV::SetPoint(double x, double y, double z) {
  // Needs no IsNull test like GetPoint's, as Set calls MakeOcShape before it writes.
  m_outer->Set(x, y, z);
  return S_OK;
}

HRESULT VertexQv::XBRepVertex_QV::SetPointV(const double xyz[3]) {
  return xyz ? SetPoint(xyz[0], xyz[1], xyz[2]) : S_OK;
}

}  // namespace QV
