/*
 * Stores a point with a resizable row of normals; a new vertex starts with one.
 */
#include "host/meshcore/Vertex.h"

#include <cmath>
#include <stdexcept>

namespace QV {

Vertex::Vertex() : m_normals(1) {}

Vertex::Vertex(double x, double y, double z) : m_point(x, y, z), m_normals(1) {}

Vertex::Vertex(const SMat& p) : m_point(p), m_normals(1) {}

Vertex::Vertex(const Vertex& other) : WrapperObj(other), m_point(other.m_point), m_normals(other.m_normals) {}

Vertex::~Vertex() = default;

void Vertex::SetRank(int n, bool keep) {
  if (n < 0) n = 0;
  // Without `keep` every slot is reset; with it, the slots below n survive.
  if (!keep)
    m_normals.assign(size_t(n), Normal());
  else
    m_normals.resize(size_t(n));
}

bool Vertex::SetNormal(int k, double x, double y, double z) {
  if (k < 0 || k >= GetRank()) return false;
  const double len = std::sqrt(x * x + y * y + z * z);
  // Written as a negation so that a NaN length is refused too; the old normal then stays. For (3,
  // 0, 4) the length is 5 and (0.6, 0, 0.8) is stored.
  if (!(len >= kZeroNormal)) return false;
  m_normals[size_t(k)].Set(x / len, y / len, z / len);
  return true;
}

Normal& Vertex::GetNormal(int k) {
  if (k < 0 || k >= GetRank()) throw std::out_of_range("Vertex::GetNormal");
  return m_normals[size_t(k)];
}

const Normal& Vertex::GetNormal(int k) const {
  if (k < 0 || k >= GetRank()) throw std::out_of_range("Vertex::GetNormal");
  return m_normals[size_t(k)];
}

}  // namespace QV
