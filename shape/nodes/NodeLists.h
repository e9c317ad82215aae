#pragma once
// Helpers on node lists: the ordered vectors of node pointers that container and assembly nodes
// keep (the shell's faces, edges and vertices, the wire's edges and vertices, the face's wires).
// Order is meaningful and entries compare by pointer unless a helper says otherwise. A list that
// owns its entries holds one reference on each; the helpers say where they take or give one.
//
// The generic helpers take a vector of any node kind; their node type must be complete where they
// are used. The edge helpers work on lists of edge nodes.
#include <algorithm>
#include <vector>

#include <TopoDS_Shape.hxx>

#include "host/basis/NPair.h"
#include "platform/com/Export.h"
#include "shape/nodes/ShapeQv.h"

class CPtrList;

namespace QV {

class EdgeQv;
class PointArrayGeometry;
class SegmentStripGeometry;
class VertexQv;

// A list of separately allocated edge lists; the receiver owns the chains.
using EdgeChainsQv = std::vector<EdgeListQv*>;

// The index of the node, -1 when absent.
template <class T>
int FindNodeIndex(const std::vector<T*>& list, const ShapeQv* node) {
  for (size_t i = 0; i < list.size(); ++i)
    if (static_cast<const ShapeQv*>(list[i]) == node) return int(i);
  return -1;
}

// Appends the node with one reference; nothing for null or a node already listed.
template <class T>
void AddUniqueRef(std::vector<T*>& list, T* node) {
  if (!node || FindNodeIndex(list, node) >= 0) return;
  list.push_back(node);
  node->AddRef();
}

// Erases the node (later entries move up) and gives back its reference; its former index, -1
// when absent.
template <class T>
int RemoveAndRelease(std::vector<T*>& list, const ShapeQv* node) {
  const int i = FindNodeIndex(list, node);
  if (i < 0) return -1;
  T* entry = list[size_t(i)];
  list.erase(list.begin() + i);
  entry->Release();
  return i;
}

// Gives back every entry's reference, then empties the list.
template <class T>
void ReleaseAll(std::vector<T*>& list) {
  std::vector<T*> entries;
  entries.swap(list);
  for (T* entry : entries)
    if (entry) entry->Release();
}

// Erases the entry at i (later entries move up) without giving back its reference, as a removal
// does where the counting rules keep the node alive (RefObj::MarkKept).
template <class T>
void ForgetAt(std::vector<T*>& list, size_t i) {
  T* entry = list[i];
  list.erase(list.begin() + std::ptrdiff_t(i));
  if (entry) entry->MarkKept();
}

// Empties the list without giving back its entries' references, as a removal does where the
// counting rules keep the nodes alive (RefObj::MarkKept).
template <class T>
void ForgetAll(std::vector<T*>& list) {
  for (T* entry : list)
    if (entry) entry->MarkKept();
  list.clear();
}

// The entry holding `old` becomes `replacement` (no reference change); false for a null argument
// or an absent `old`.
template <class T>
bool ReplaceNode(std::vector<T*>& list, const ShapeQv* old, T* replacement) {
  if (!old || !replacement) return false;
  const int i = FindNodeIndex(list, old);
  if (i < 0) return false;
  list[size_t(i)] = replacement;
  return true;
}

// Empties the list (no release) and appends every entry of other in order.
template <class T>
void AssignNodes(std::vector<T*>& list, const std::vector<T*>& other) {
  if (&list == &other) return;
  list.assign(other.begin(), other.end());
}

// The first pair (i, j), i < j, of equal pointers, i rising and j rising above it; (-1, -1) when
// every entry is unique.
template <class T>
NPair FindDuplicatePair(const std::vector<T*>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j)
      if (list[i] == list[j]) return NPair(int32_t(i), int32_t(j));
  return NPair();
}

template <class T>
bool HasNoDuplicates(const std::vector<T*>& list) {
  return FindDuplicatePair(list).first < 0;
}

// The first entry whose shape has the TShape of s and an equal location (orientation ignored).
template <class T>
T* FindNodeByShape(const std::vector<T*>& list, const TopoDS_Shape& s) {
  for (T* entry : list) {
    const TopoDS_Shape& own = static_cast<const ShapeQv*>(entry)->Shape();
    if (own.TShape() == s.TShape() && own.Location().IsEqual(s.Location())) return entry;
  }
  return nullptr;
}

// FindNodeByShape with the vertex node's shape.
template <class T, class V>
T* FindNodeByVertex(const std::vector<T*>& list, const V* v) {
  return v ? FindNodeByShape(list, static_cast<const ShapeQv*>(v)->Shape()) : nullptr;
}

// AddUniqueRef for every node of other, in its order.
template <class T>
void AddAllRef(std::vector<T*>& list, const std::vector<T*>& other) {
  const std::vector<T*> copy = other;
  for (T* node : copy) AddUniqueRef(list, node);
}

// End 0: the first entry; end 1: the last; null when the list holds fewer than end + 1 entries.
template <class T>
T* GetEndNode(const std::vector<T*>& list, int end) {
  if (end < 0 || list.size() < size_t(end) + 1) return nullptr;
  return end == 0 ? list.front() : list.back();
}

// ---- Edge lists --------------------------------------------------------------------------------

// The first edge whose ends are a then b (oriented), or a and b in either order.
QV_API EdgeQv* FindEdgeByEnds(const std::vector<EdgeQv*>& edges, VertexQv* a, VertexQv* b, bool oriented);
// FindEdgeByEnds(oriented); when none, a new EdgeQv(a, b) is appended with its creation
// reference. isNew tells which.
QV_API EdgeQv* FindOrAddEdge(std::vector<EdgeQv*>& edges, VertexQv* a, VertexQv* b, bool& isNew);
// A new EdgeQv(true) appended with its creation reference.
QV_API EdgeQv* AppendNewEdge(std::vector<EdgeQv*>& edges);
// EdgeQv::ReplaceVertex(old, replacement) on every edge.
QV_API void ReplaceVertexInEdges(const std::vector<EdgeQv*>& edges, VertexQv* old, VertexQv* replacement);
// Sets the point count of the point-array geometry to the list's length and writes each vertex's
// point at its index.
QV_API void CopyVertexListToPointSet(const std::vector<VertexQv*>& vertices, PointArrayGeometry* points);
// False for an empty chain; whether the chain's first edge, or (for a chain of more than one
// edge) its last edge, IsLinked to e.
QV_API bool IsChainLinked(const EdgeListQv& chain, EdgeQv* e);
// Splits the edges into connected chains (each edge joins, at its end, the first chain linked to
// it; a second linked chain is merged into the first). Without keepFirst: whether more than one
// chain results. With keepFirst: the list becomes the first chain and the answer is whether other
// chains remain in `chains`. `chains` is emptied first (without freeing what it held).
QV_API bool SplitEdgeChains(EdgeListQv& edges, bool keepFirst, EdgeChainsQv& chains);
// Frees every chain of the list and empties it.
QV_API void FreeEdgeChains(EdgeChainsQv& chains);
// 45 points per edge at the ratios 0, 1/44, ... 1 of its range and a -1 reference after each
// edge's 45 references; nothing for an empty list. A list element that is missing while walking
// raises CInvalidArgException*.
QV_API void SampleEdgeListToSegmentStrip(const CPtrList& edges, SegmentStripGeometry* strip);

}  // namespace QV
