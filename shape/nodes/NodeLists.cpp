/*
 * Looks up, extends, splits and samples lists of edge and vertex pointers. Nothing here calls
 * AddRef or Release, so a pointer moved between lists carries its count unchanged. Chains are
 * separate heap vectors: SplitEdgeChains makes them, asking IsChainLinked where each edge belongs,
 * and FreeEdgeChains deletes the vectors but not the edges in them.
 */
#include "shape/nodes/NodeLists.h"

#include "host/linalg/SMat.h"
#include "host/model/PointArrayGeometry.h"
#include "host/model/SegmentStripGeometry.h"
#include "platform/mfc/core/CInvalidArgException.h"
#include "platform/mfc/core/CPtrList.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/VertexQv.h"

namespace QV {

EdgeQv* FindEdgeByEnds(const std::vector<EdgeQv*>& edges, VertexQv* a, VertexQv* b, bool oriented) {
  for (EdgeQv* e : edges)
    if (oriented ? e->IsEnds(a, b) : e->IsSameUnOriented(a, b)) return e;
  return nullptr;
}

EdgeQv* FindOrAddEdge(std::vector<EdgeQv*>& edges, VertexQv* a, VertexQv* b, bool& isNew) {
  // The match is oriented: an edge that runs from b to a is not reused, and a second one is made
  // for a to b.
  if (EdgeQv* found = FindEdgeByEnds(edges, a, b, true)) {
    isNew = false;
    return found;
  }
  auto* edge = new EdgeQv(a, b);
  edges.push_back(edge);
  isNew = true;
  return edge;
}

EdgeQv* AppendNewEdge(std::vector<EdgeQv*>& edges) {
  auto* edge = new EdgeQv(true);
  edges.push_back(edge);
  return edge;
}

void ReplaceVertexInEdges(const std::vector<EdgeQv*>& edges, VertexQv* old, VertexQv* replacement) {
  for (EdgeQv* e : edges) e->ReplaceVertex(old, replacement);
}

void CopyVertexListToPointSet(const std::vector<VertexQv*>& vertices, PointArrayGeometry* points) {
  if (!points) return;
  points->SetPointCount(int(vertices.size()));
  for (size_t i = 0; i < vertices.size(); ++i) {
    SMat p;
    vertices[i]->Get(p);
    points->SetPoint(int(i), p);
  }
}

bool IsChainLinked(const EdgeListQv& chain, EdgeQv* e) {
  if (chain.empty()) return false;
  if (chain.front()->IsLinked(e)) return true;
  return chain.size() > 1 && chain.back()->IsLinked(e);
}

bool SplitEdgeChains(EdgeListQv& edges, bool keepFirst, EdgeChainsQv& chains) {
  if (edges.empty()) return false;
  chains.clear();
  for (EdgeQv* e : edges) {
    EdgeListQv* first = nullptr;
    // chains.size() stands for "no second chain". An edge linked to chains 0 and 2 is appended to
    // chain 0, then chain 2's edges follow it in their existing order. Erasing slot 2 moves only
    // pointers, so first stays valid.
    size_t second = chains.size();
    for (size_t i = 0; i < chains.size(); ++i) {
      if (!IsChainLinked(*chains[i], e)) continue;
      if (!first) {
        first = chains[i];
        first->push_back(e);
      } else {
        second = i;
        break;
      }
    }
    if (second < chains.size()) {
      EdgeListQv* merged = chains[second];
      first->insert(first->end(), merged->begin(), merged->end());
      chains.erase(chains.begin() + std::ptrdiff_t(second));
      delete merged;
    }
    if (!first) chains.push_back(new EdgeListQv{e});
  }
  if (!keepFirst) return chains.size() > 1;
  EdgeListQv* head = chains.front();
  // The caller's list shrinks to the first chain. The other edges pass to chains with their
  // references not given back, so the caller must pick them up from there.
  AssignNodes(edges, *head);
  chains.erase(chains.begin());
  delete head;
  return !chains.empty();
}

void FreeEdgeChains(EdgeChainsQv& chains) {
  for (EdgeListQv* chain : chains) delete chain;
  chains.clear();
}

void SampleEdgeListToSegmentStrip(const CPtrList& edges, SegmentStripGeometry* strip) {
  const int n = int(edges.GetCount());
  if (n < 1 || !strip) return;
  constexpr int kPoints = 45;
  strip->SetPointCount(kPoints * n, false, true);
  // The extra reference per edge holds the -1 break: two edges give 90 points and 92 references,
  // the second edge using points 45 to 89 and references 46 to 91.
  strip->SetRefCount((kPoints + 1) * n);
  int point = 0;
  int ref = 0;
  POSITION pos = edges.GetHeadPosition();
  for (int k = 0; k < n; ++k) {
    if (!pos) AfxThrowInvalidArgException();
    auto* edge = static_cast<EdgeQv*>(edges.GetNext(pos));
    if (!edge) AfxThrowInvalidArgException();
    double ratio = 0.0;
    for (int i = 0; i < kPoints; ++i, ratio += 0.022727272727272728) {
      SMat p;
      edge->GetPointAt(ratio, p);
      strip->SetPoint(point, p);
      strip->SetPointRef(ref++, point++);
    }
    strip->SetPointRef(ref++, -1);
  }
}

}  // namespace QV
