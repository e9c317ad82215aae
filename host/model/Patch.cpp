/*
 * Manages what a patch owns: one counted mesh reference and a list of heap-allocated loops.
 * Setting a mesh or a loop count replaces the old content entirely, and the destructor gives both
 * up the same way.
 */
#include "host/model/Patch.h"

#include <stdexcept>

#include "host/bounds/Box.h"
#include "host/meshcore/LinkedEdge.h"
#include "host/meshcore/Mesh.h"

namespace QV {

Patch::~Patch() {
  DeleteLoops();
  SetMesh(nullptr);
}

void Patch::SetMesh(Mesh* mesh) {
  Mesh* old = m_mesh;
  m_mesh = mesh;
  // Released only after the member has changed, so the patch never points at a mesh that this
  // release destroys.
  if (old) old->Release();  // also when the same mesh comes again: its passed reference replaces the held one
}

void Patch::DeleteLoops() {
  std::vector<LinkedEdge*> loops;
  loops.swap(m_loops);
  for (LinkedEdge* l : loops) delete l;
}

void Patch::SetLoopCount(int n) {
  DeleteLoops();
  for (int i = 0; i < n; ++i) m_loops.push_back(new LinkedEdge);
}

LinkedEdge& Patch::GetLoop(int k) {
  if (k < 0 || k >= GetLoopCount()) throw std::out_of_range("Patch::GetLoop");
  return *m_loops[size_t(k)];
}

const LinkedEdge& Patch::GetLoop(int k) const {
  if (k < 0 || k >= GetLoopCount()) throw std::out_of_range("Patch::GetLoop");
  return *m_loops[size_t(k)];
}

void Patch::GetDims(Box& out) const {
  if (m_mesh)
    m_mesh->GetDims(out);
  else
    out.SetEmpty();
}

}  // namespace QV
