/*
 * A triangle that keeps a counted reference on each of its vertices and computes area and normal
 * afresh from their current points.
 */
#include "host/meshcore/Simplex.h"

#include <stdexcept>
#include <utility>

#include "host/meshcore/Vertex.h"

namespace QV {

Simplex::Simplex(Vertex* v0, Vertex* v1, Vertex* v2) : m_v{v0, v1, v2} {
  // Checked before any AddRef, since the destructor does not run after a throwing constructor.
  if (!v0 || !v1 || !v2) throw std::invalid_argument("Simplex: null vertex");
  for (Vertex* v : m_v) v->AddRef();
}

Simplex::~Simplex() {
  for (Vertex* v : m_v) v->Release();
}

bool Simplex::SetVertex(int i, Vertex* v) {
  if (i < 0 || i > 2 || !v) return false;
  // Taken before the old one is released, so setting the same vertex again cannot destroy it.
  v->AddRef();
  Vertex* old = m_v[i];
  m_v[i] = v;
  old->Release();
  return true;
}

int Simplex::FindVertex(const Vertex* v) const {
  for (int i = 0; i < 3; ++i)
    if (m_v[i] == v) return i;
  return -1;
}

double Simplex::GetArea() const {
  const SMat& p0 = m_v[0]->GetPoint();
  return 0.5 * (m_v[1]->GetPoint() - p0).Cross(m_v[2]->GetPoint() - p0).Length();
}

SMat Simplex::GetFaceNormal() const {
  const SMat& p0 = m_v[0]->GetPoint();
  SMat n = (m_v[1]->GetPoint() - p0).Cross(m_v[2]->GetPoint() - p0);
  if (!n.Normalize(1e-300)) return SMat();
  return n;
}

void Simplex::Swap() { std::swap(m_v[1], m_v[2]); }

}  // namespace QV
