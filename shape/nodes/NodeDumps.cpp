// The debug dumps of the edge, wire and face nodes: new host entities (the caller's, in no model)
// that show the node's geometry, named with the node's address.
#include <memory>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_MeshPurpose.hxx>
#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>

#include "host/basis/WXString.h"
#include "host/model/Entity.h"
#include "host/model/MeshGeometry.h"
#include "host/model/MeshPatch.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"
#include "shape/geometry/TracerOcc.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/WireQv.h"

namespace QV {

namespace {

std::string NodeName(const char* kind, const ShapeQv* node) {
  return WXString::Format("%s %p ", kind, static_cast<const void*>(node));
}

}  // namespace

Entity* EdgeQv::CreateDump() {
  Entity* dump = TracerOcc::CreateDump(EdgeOc());
  if (!dump) return nullptr;
  dump->SetName(NodeName("EdgeQv", this));
  dump->SetColor("Lines", 1.0f, 0.0f, 0.0f, 1.0f);
  return dump;
}

Entity* WireQv::CreateDump() {
  auto* dump = new Entity("SegmentStrip");
  for (EdgeQv* edge : m_edges)
    if (Entity* child = edge->CreateDump()) dump->AddChild(child, -1, true);
  dump->SetName(NodeName("WireQv", this));
  return dump;
}

Entity* FaceQv::CreateDump() {
  if (Shape().TShape().IsNull()) return nullptr;
  const TopoDS_Face& face = FaceOc();
  TopLoc_Location location;
  Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location, Poly_MeshPurpose_NONE);
  if (triangulation.IsNull()) {
    BRepMesh_IncrementalMesh(face, 0.1, false, 0.5, false);
    triangulation = BRep_Tool::Triangulation(face, location, Poly_MeshPurpose_NONE);
  }
  Entity* dump = nullptr;
  if (!triangulation.IsNull()) {
    // The patch's dump shares the patch's mesh; the patch itself is not kept.
    std::unique_ptr<MeshPatch> patch(new MeshPatch);
    if (TopoDS_FaceAdaptor::FaceToPatch(face, patch.get())) dump = patch->CreateDump();
  }
  if (!dump) {
    dump = new Entity("Mesh");
    if (Mesh* mesh = MeshGeometry::GetMesh(dump, nullptr)) TopoDS_FaceAdaptor::MakeDumpMesh(face, *mesh);
  }
  for (WireQv* wire : m_wires)
    if (Entity* child = wire->CreateDump()) dump->AddChild(child, -1, true);
  dump->SetName(NodeName("FaceQv", this));
  return dump;
}

}  // namespace QV
