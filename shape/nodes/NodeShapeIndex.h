#pragma once
// An index kept beside an ordered node list (the shell's shared vertex and edge lists) that
// answers the list's look-ups by shape in constant time with exactly the node a scan of the list
// would give: the first listed node whose shape has the TShape and an equal location
// (FindSame), or the TShape in any location (FindPartner).
//
// The index mirrors the list entry by entry: the owner appends, erases, replaces and clears in
// both together. Each entry keeps a sequence number that grows along the list (appends get the
// next number; a replacement keeps the replaced entry's number), so the smallest number among the
// candidates is the first in list order. Entries are grouped by the node's current TShape: the
// nodes tell the index when their TShape changes (ShapeQv::AssignShape), and a node's location
// is read at look-up time, so placements may change freely. A node destroyed while listed is
// dropped from the index; the index unregisters from its nodes when it is cleared or destroyed.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <TopoDS_Shape.hxx>

#include "platform/com/Export.h"

class TopoDS_TShape;

namespace QV {

class ShapeQv;

class QV_API NodeShapeIndex {
 public:
  NodeShapeIndex() = default;
  NodeShapeIndex(const NodeShapeIndex&) = delete;
  NodeShapeIndex& operator=(const NodeShapeIndex&) = delete;
  ~NodeShapeIndex();

  // A new last entry; nothing for null.
  void Append(ShapeQv* node);
  // Removes the first entry of the node (the one a list erase of its first occurrence removes);
  // false when the node is not indexed.
  bool EraseFirst(const ShapeQv* node);
  // The first entry of `old` becomes `replacement`, in the same place; false when `old` is not
  // indexed or replacement is null.
  bool Replace(const ShapeQv* old, ShapeQv* replacement);
  void Clear();

  bool Contains(const ShapeQv* node) const { return m_counts.count(node) != 0; }
  // The number of entries of the node.
  int CountOf(const ShapeQv* node) const;
  size_t GetSize() const { return m_size; }

  // The first entry whose node shape has the TShape and an equal location; null when none.
  ShapeQv* FindSame(const TopoDS_Shape& shape) const;
  // The first entry whose node shape has the TShape; null when none.
  ShapeQv* FindPartner(const TopoDS_Shape& shape) const;

 private:
  friend class ShapeQv;

  struct Entry {
    ShapeQv* node;
    uint64_t order;
  };
  using Bucket = std::vector<Entry>;

  // From the node: its TShape changed from `old`, or it is being destroyed.
  void OnTShapeChanged(ShapeQv* node, const TopoDS_TShape* old);
  void OnNodeDestroyed(ShapeQv* node);

  ShapeQv* Find(const TopoDS_Shape& shape, bool sameLocation) const;
  void Insert(ShapeQv* node, uint64_t order);
  // Takes the node's entry with the smallest number out of its bucket; false when none.
  bool TakeFirst(const ShapeQv* node, uint64_t& order);

  std::unordered_map<const TopoDS_TShape*, Bucket> m_buckets;
  std::unordered_map<const ShapeQv*, int> m_counts;
  uint64_t m_next = 0;
  size_t m_size = 0;
};

}  // namespace QV
