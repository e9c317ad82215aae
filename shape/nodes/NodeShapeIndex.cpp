/*
 * Finds nodes by the TShape they wrap without walking every entry, yet answers in list order. Each
 * entry sits in the bucket of its node's TShape with an order number, and the lowest number counts
 * as first. m_counts tells how often a node is entered, and the index watches a node from its
 * first entry until its last one goes. The watcher callbacks refile or drop entries when a node's
 * TShape changes or the node is destroyed.
 */
#include "shape/nodes/NodeShapeIndex.h"

#include <limits>

#include "shape/nodes/ShapeQv.h"

namespace QV {

namespace {
const TopoDS_TShape* KeyOf(const ShapeQv* node) { return node->Shape().TShape().get(); }
}  // namespace

NodeShapeIndex::~NodeShapeIndex() { Clear(); }

void NodeShapeIndex::Append(ShapeQv* node) {
  if (!node) return;
  // Clear does not reset m_next, so an appended entry sorts after those already present.
  Insert(node, m_next++);
}

bool NodeShapeIndex::EraseFirst(const ShapeQv* node) {
  uint64_t order = 0;
  if (!TakeFirst(node, order)) return false;
  auto it = m_counts.find(node);
  if (--it->second == 0) {
    m_counts.erase(it);
    const_cast<ShapeQv*>(node)->RemoveWatcher(this);
  }
  return true;
}

bool NodeShapeIndex::Replace(const ShapeQv* old, ShapeQv* replacement) {
  if (!replacement || !Contains(old)) return false;
  if (old == replacement) return true;
  uint64_t order = 0;
  TakeFirst(old, order);
  auto it = m_counts.find(old);
  if (--it->second == 0) {
    m_counts.erase(it);
    const_cast<ShapeQv*>(old)->RemoveWatcher(this);
  }
  // The replacement takes over the freed number: with A at 0, B at 1 and A at 2, replacing A by C
  // puts C at 0 and leaves A at 2, still watched.
  Insert(replacement, order);
  return true;
}

void NodeShapeIndex::Clear() {
  for (auto& [node, count] : m_counts) const_cast<ShapeQv*>(node)->RemoveWatcher(this);
  m_counts.clear();
  m_buckets.clear();
  m_size = 0;
}

int NodeShapeIndex::CountOf(const ShapeQv* node) const {
  auto it = m_counts.find(node);
  return it == m_counts.end() ? 0 : it->second;
}

ShapeQv* NodeShapeIndex::FindSame(const TopoDS_Shape& shape) const { return Find(shape, true); }

ShapeQv* NodeShapeIndex::FindPartner(const TopoDS_Shape& shape) const { return Find(shape, false); }

ShapeQv* NodeShapeIndex::Find(const TopoDS_Shape& shape, bool sameLocation) const {
  auto it = m_buckets.find(shape.TShape().get());
  if (it == m_buckets.end()) return nullptr;
  ShapeQv* best = nullptr;
  uint64_t bestOrder = std::numeric_limits<uint64_t>::max();
  for (const Entry& e : it->second) {
    // Buckets are not sorted, since Replace and OnTShapeChanged append entries with older numbers,
    // so the whole bucket is scanned for the lowest.
    if (e.order >= bestOrder) continue;
    const TopoDS_Shape& s = e.node->Shape();
    if (s.TShape() != shape.TShape()) continue;
    if (sameLocation && !s.Location().IsEqual(shape.Location())) continue;
    best = e.node;
    bestOrder = e.order;
  }
  return best;
}

void NodeShapeIndex::Insert(ShapeQv* node, uint64_t order) {
  m_buckets[KeyOf(node)].push_back(Entry{node, order});
  ++m_size;
  if (++m_counts[node] == 1) node->AddWatcher(this);
}

// Leaves m_counts to the caller, which must bring it in line; OnNodeDestroyed relies on this to
// keep its iterator valid while it loops.
bool NodeShapeIndex::TakeFirst(const ShapeQv* node, uint64_t& order) {
  auto it = m_buckets.find(KeyOf(node));
  if (it == m_buckets.end()) return false;
  Bucket& bucket = it->second;
  size_t best = bucket.size();
  for (size_t i = 0; i < bucket.size(); ++i)
    if (bucket[i].node == node && (best == bucket.size() || bucket[i].order < bucket[best].order)) best = i;
  if (best == bucket.size()) return false;
  order = bucket[best].order;
  bucket.erase(bucket.begin() + std::ptrdiff_t(best));
  if (bucket.empty()) m_buckets.erase(it);
  --m_size;
  return true;
}

// Expects the node to hold its new TShape already: old locates the former bucket, KeyOf the new
// one. Moved entries keep their numbers, so list order, m_size and m_counts stay as they were.
void NodeShapeIndex::OnTShapeChanged(ShapeQv* node, const TopoDS_TShape* old) {
  auto it = m_buckets.find(old);
  if (it == m_buckets.end()) return;
  Bucket moved;
  Bucket& bucket = it->second;
  for (size_t i = 0; i < bucket.size();) {
    if (bucket[i].node == node) {
      moved.push_back(bucket[i]);
      bucket.erase(bucket.begin() + std::ptrdiff_t(i));
    } else {
      ++i;
    }
  }
  if (bucket.empty()) m_buckets.erase(it);
  if (moved.empty()) return;
  Bucket& target = m_buckets[KeyOf(node)];
  target.insert(target.end(), moved.begin(), moved.end());
}

void NodeShapeIndex::OnNodeDestroyed(ShapeQv* node) {
  auto count = m_counts.find(node);
  if (count == m_counts.end()) return;
  uint64_t order = 0;
  // KeyOf still reads the node's shape here, so the call must come before that shape is torn down.
  while (TakeFirst(node, order)) {
  }
  m_counts.erase(count);
}

}  // namespace QV
