/*
 * Collects the faces, edges or vertices that a selection box picks and appends a record for each
 * hit to the caller's list, which is not cleared first. SelectElements resolves the entity to its
 * root node and passes the entity's frame on, because the tree is in entity coordinates while the
 * box is in scene coordinates. Faces are tested with the box brought into entity coordinates;
 * edges and vertices are tested against the scene box through the frame.
 */
#include "shape/nodes/SelectManagerRV.h"

#include <unordered_map>
#include <vector>

#include "host/curves/BoxOriented.h"
#include "host/linalg/Frame.h"
#include "host/linalg/SMat.h"
#include "host/model/Entity.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/VertexQv.h"

namespace QV {

namespace {

// A new record of the node (borrowed) with its kind and entity.
void Append(SelectManagerRV::ElementList& list, ShapeQv* node) {
  auto* element = new Elemt;
  element->node = node;
  element->type = ShapeAdaptor::ShapeEnumToSelectionItemType(TopAbs_ShapeEnum(node->GetType()));
  element->entity = node->GetEntity();
  list.Add(element);
}

}  // namespace

void SelectManagerRV::SelectElements(Entity* entity, BoxOriented& box, SelectionItem::EItemType type,
                                     ElementList& list) {
  ShapeQv* root = ShapeQv::GetShapeQv(entity);
  if (!root) return;
  const Frame& frame = entity->GetFrame();
  if (type == SelectionItem::Face)
    SelectFaces(root, frame, box, list);
  else if (type == SelectionItem::Vertex)
    SelectVertices(root, frame, box, list);
  else
    SelectEdges(root, frame, box, list);
}

void SelectManagerRV::SelectFaces(ShapeQv* root, const Frame& frame, BoxOriented& box, ElementList& list) {
  if (!root) return;
  std::vector<FaceQv*> faces;
  root->ListFaces(faces);
  // ToLocal changes the box in place, so a copy is converted and the caller's box stays in scene
  // coordinates.
  BoxOriented local = box;
  local.ToLocal(frame);
  for (FaceQv* f : faces)
    if (f->IsVisible(local)) Append(list, f);
}

void SelectManagerRV::SelectEdges(ShapeQv* root, const Frame& frame, BoxOriented& box, ElementList& list) {
  if (!root) return;
  std::vector<ShapeQv*> edges;
  root->ListSubShapes(ShapeType_Edge, edges);
  // The edge test takes the box's third axis reversed, whereas SelectVertices compares normals
  // with that axis as it stands.
  SMat towardsScene = box.GetFrame().GetAxis(2);
  towardsScene.SwapDirection();
  for (ShapeQv* node : edges) {
    auto* e = dynamic_cast<EdgeQv*>(node);
    if (e && e->IsIntersectionEstimation(frame, box) && e->IsVisible(frame, towardsScene)) Append(list, e);
  }
}

void SelectManagerRV::SelectVertices(ShapeQv* root, const Frame& frame, BoxOriented& box, ElementList& list) {
  if (!root) return;
  std::vector<ShapeQv*> vertices;
  root->ListSubShapes(ShapeType_Vertex, vertices);
  const SMat& viewer = box.GetFrame().GetAxis(2);
  // The faces around each vertex, mapped once per assembly shell: asking the shell for every
  // vertex in turn would ask every face for every vertex.
  std::unordered_map<const ShellQv*, ShellQv::VertexFaces> aroundVertices;
  // Stands in for a vertex that the shell's map does not list, so that GetAverageNormal still gets
  // a list.
  const std::vector<ShapeQv*> none;
  for (ShapeQv* node : vertices) {
    auto* v = dynamic_cast<VertexQv*>(node);
    if (!v || v->IsNull()) continue;
    SMat p;
    v->Get(p);
    frame.ToGlobal(p);
    if (!box.IsIn(p, true, 1e-10)) continue;
    ShellQv* shell = v->GetAssemblyShell(false);
    if (!shell) continue;
    auto mapped = aroundVertices.find(shell);
    if (mapped == aroundVertices.end()) {
      mapped = aroundVertices.emplace(shell, ShellQv::VertexFaces()).first;
      shell->MapVertexFaces(mapped->second);
    }
    const auto faces = mapped->second.find(v);
    SMat n;
    if (!v->GetAverageNormal(faces == mapped->second.end() ? none : faces->second, n)) continue;
    frame.ToGlobalVector(n);
    // For unit vectors 0.01 is an angle of about 89.4 degrees: vertices seen edge-on or from
    // behind are dropped.
    if (n.Prod(viewer) >= 0.01) Append(list, v);
  }
}

}  // namespace QV
