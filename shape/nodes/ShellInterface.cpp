// The shell node's product interface IBRepShell_QV, its QueryInterface and statics. Node
// arguments are read through their own node interfaces; a null or foreign one answers
// DISP_E_PARAMNOTOPTIONAL.
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeInterfaces.h"
#include "shape/nodes/NodeLists.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/VertexQv.h"

namespace QV {

HRESULT ShellQv::QueryInterface(REFIID iid, void** out) {
  static const QiTable<ShellQv> table{
      QiPart<&ShellQv::m_xBRepShell_QV>(IID_IBRepShell_QV),
      QiPart<&ShellQv::m_xBRepShell_QV>(IID_IUnknown),
      QiSelf(),
      QiBaseClass<ShapeQv>(),
  };
  return table.Query(this, iid, out);
}

ShellQv* ShellQv::GetInverse(IBRepShell_QV* p) { return NodeBehind<ShellQv>(p, IID_IBRepShell_QV); }

HRESULT ShellQv::XBRepShell_QV::CreateVertex(double x, double y, double z, IUnknown** out) {
  if (!out) return S_OK;
  // The shell's vertex list holds the creation reference.
  VertexQv* v = m_outer->CreateVertex();
  if (!v) return E_UNEXPECTED;
  v->Set(x, y, z);
  return QueryAs(v, IID_IBRepVertex_QV, out);
}

HRESULT ShellQv::XBRepShell_QV::AddEdge(IUnknown* a, IUnknown* b, IUnknown** out) {
  VertexQv* va = NodeBehind<VertexQv>(a, IID_IBRepVertex_QV);
  VertexQv* vb = NodeBehind<VertexQv>(b, IID_IBRepVertex_QV);
  if (!va || !vb) return DISP_E_PARAMNOTOPTIONAL;
  if (!out) return S_OK;
  // Attached to the shell but not listed in it: the caller holds the only reference.
  auto* edge = new EdgeQv(va, vb);
  edge->AtachAssembly(m_outer);
  if (Entity* entity = m_outer->GetEntity()) edge->AttachEntity(entity);
  return HandOutCreated(edge, IID_IBRepEdge_QV, out);
}

HRESULT ShellQv::XBRepShell_QV::GetFaceCount(int* out) {
  if (out) *out = ShapeAdaptor::GetCount(m_outer->Shape(), TopAbs_FACE);
  return S_OK;
}

HRESULT ShellQv::XBRepShell_QV::GetFace(int i, IUnknown** out) {
  // The index is bounded by the OCCT shell's faces; a face without node answers E_UNEXPECTED.
  if (!out || i < 0 || i >= ShapeAdaptor::GetCount(m_outer->Shape(), TopAbs_FACE)) return DISP_E_PARAMNOTOPTIONAL;
  if (size_t(i) >= m_outer->m_faces.size()) return E_UNEXPECTED;
  return QueryAs(m_outer->m_faces[size_t(i)], IID_IBRepFace_QV, out);
}

HRESULT ShellQv::XBRepShell_QV::AddFace(IUnknown* p) {
  FaceQv* face = NodeBehind<FaceQv>(p, IID_IBRepFace_QV);
  if (!face) return DISP_E_PARAMNOTOPTIONAL;
  // A listed face is not added a second time, neither to the list nor to the OCCT shell.
  if (FindNodeIndex(m_outer->m_faces, face) >= 0) return S_OK;
  ShapeAdaptor::AddChild(m_outer->Shape(), face->Shape());
  m_outer->AddFace(face);
  return S_OK;
}

HRESULT ShellQv::XBRepShell_QV::CreateFace(IUnknown** out) {
  if (!out) return S_OK;
  FaceQv* face = m_outer->CreateFace();
  if (!face) return E_UNEXPECTED;
  return QueryAs(face, IID_IBRepFace_QV, out);
}

HRESULT ShellQv::XBRepShell_QV::RemoveFace(IUnknown* p) {
  FaceQv* face = NodeBehind<FaceQv>(p, IID_IBRepFace_QV);
  if (!face) return DISP_E_PARAMNOTOPTIONAL;
  ShapeAdaptor::RemoveSubShape(m_outer->Shape(), face->Shape());
  m_outer->RemoveFace(face);
  return S_OK;
}

HRESULT ShellQv::XBRepShell_QV::ListFaces(IUnknown** out) { return HandOutSubShapes(*m_outer, ShapeType_Face, out); }

HRESULT ShellQv::XBRepShell_QV::IsFaceReversed(int i, VARIANT_BOOL* out) {
  if (!out) return S_OK;
  if (i < 0 || size_t(i) >= m_outer->m_faces.size()) return DISP_E_PARAMNOTOPTIONAL;
  *out = m_outer->IsFaceReversed(i) ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT ShellQv::XBRepShell_QV::SwapExternalSide() {
  m_outer->SwapExternalSide();
  return S_OK;
}

HRESULT ShellQv::XBRepShell_QV::ListEdges(IUnknown** out) { return HandOutSubShapes(*m_outer, ShapeType_Edge, out); }

// The face's slot 15 does the same.
HRESULT ShellQv::XBRepShell_QV::ListVertices(IUnknown** out) {
  return HandOutSubShapes(*m_outer, ShapeType_Vertex, out);
}

}  // namespace QV
