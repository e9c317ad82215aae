#pragma once
// The walker over a node tree that defines sub-shape paths: each tree node stands for one
// topology node (borrowed) and owns the tree nodes of its children, in the order of the kind's
// child list (compound children, composite-solid solids, solid shells, shell faces, face wires,
// wire edges, the edge's two end vertices). A path is the sequence of child numbers from a root
// down to a sub-node (ShapeQv::GetSubShape); paths key the per-sub-shape data that is persisted.
#include <map>
#include <memory>
#include <vector>

#include "host/basis/MultiIndex.h"
#include "platform/com/Export.h"

namespace QV {

class ShapeQv;

// The map that "BuldMultiIndexMap" fills: path to node (borrowed).
using MultiIndexToShapeMap = std::map<MultiIndex, ShapeQv*>;

class QV_API ShapeNode {
 public:
  // Stores the node and builds its tree.
  explicit ShapeNode(ShapeQv* node);
  // Copying would share the owned child tree nodes.
  ShapeNode(const ShapeNode&) = delete;
  ShapeNode& operator=(const ShapeNode&) = delete;
  ~ShapeNode();

  // Rebuilds the children from the node's kind; nothing without node. Every kind but the edge
  // skips a node already among the direct children; an edge always has its two ends.
  void BuildTree();
  // Appends a child tree node unless one already holds the node.
  void Add(ShapeQv* node);
  // Whether a direct child tree node holds the node.
  bool IsIn(const ShapeQv* node) const;
  // Frees the child tree nodes.
  void Clear();
  // The nodes of the direct children, in order.
  std::shared_ptr<std::vector<ShapeQv*>> Children() const;

  ShapeQv* GetNode() const { return m_node; }

 private:
  ShapeQv* m_node;
  std::vector<ShapeNode*> m_children;
};

}  // namespace QV
