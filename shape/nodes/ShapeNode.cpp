/*
 * Expands a topology node into a tree of child numbers, which ShapeQv uses to resolve and to build
 * sub-shape paths. Constructing one tree node builds its children, whose constructors do the same,
 * so the whole subtree is expanded at once. The tree owns its own nodes but borrows the topology
 * nodes, which must outlive it.
 */
#include "shape/nodes/ShapeNode.h"

#include "shape/nodes/CompositeSolidQv.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"

namespace QV {

namespace {
template <class T>
void AddAll(ShapeNode& tree, const std::vector<T*>& children) {
  // Add skips repeats, so numbers count distinct nodes: a child list A, B, A gives A number 0 and
  // B number 1.
  for (T* child : children) tree.Add(child);
}
}  // namespace

ShapeNode::ShapeNode(ShapeQv* node) : m_node(node) { BuildTree(); }

ShapeNode::~ShapeNode() { Clear(); }

void ShapeNode::BuildTree() {
  if (!m_node) return;
  Clear();
  if (auto* compound = dynamic_cast<CompoundQv*>(m_node)) {
    AddAll(*this, compound->GetChildren());
  } else if (auto* compSolid = dynamic_cast<CompositeSolidQv*>(m_node)) {
    AddAll(*this, compSolid->GetSolids());
  } else if (auto* solid = dynamic_cast<SolidQv*>(m_node)) {
    AddAll(*this, solid->GetShells());
  } else if (auto* shell = dynamic_cast<ShellQv*>(m_node)) {
    AddAll(*this, shell->GetFaces());
  } else if (auto* face = dynamic_cast<FaceQv*>(m_node)) {
    AddAll(*this, face->GetWires());
  } else if (auto* wire = dynamic_cast<WireQv*>(m_node)) {
    AddAll(*this, wire->GetEdges());
  } else if (auto* edge = dynamic_cast<EdgeQv*>(m_node)) {
    // Always both ends, even when they are one node.
    m_children.push_back(new ShapeNode(edge->GetVertex(0)));
    // An end without vertex still takes its place as a tree node holding null, so the second end
    // stays number 1.
    m_children.push_back(new ShapeNode(edge->GetVertex(1)));
  }
}

void ShapeNode::Add(ShapeQv* node) {
  if (!IsIn(node)) m_children.push_back(new ShapeNode(node));
}

bool ShapeNode::IsIn(const ShapeQv* node) const {
  for (const ShapeNode* child : m_children)
    if (child->m_node == node) return true;
  return false;
}

void ShapeNode::Clear() {
  std::vector<ShapeNode*> children;
  // The list is emptied before the deletions start, so it does not hold freed pointers while they
  // run.
  children.swap(m_children);
  for (ShapeNode* child : children) delete child;
}

std::shared_ptr<std::vector<ShapeQv*>> ShapeNode::Children() const {
  auto out = std::make_shared<std::vector<ShapeQv*>>();
  out->reserve(m_children.size());
  for (const ShapeNode* child : m_children) out->push_back(child->m_node);
  return out;
}

}  // namespace QV
