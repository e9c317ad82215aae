/*
 * Closes and measures a vertex chain on top of its vertex list, which does the reference counting.
 */
#include "host/meshcore/VertexStrip.h"

#include <stdexcept>

#include "host/meshcore/Vertex.h"

namespace QV {

VertexStrip::~VertexStrip() = default;

const SMat& VertexStrip::GetPoint(int i) const {
  Vertex* v = m_vertices.GetAt(i);
  if (!v) throw std::out_of_range("VertexStrip::GetPoint");
  return v->GetPoint();
}

void VertexStrip::MakePointStrip() {
  const int n = GetCount();
  // Pointers are compared, not coordinates; a lone vertex stays.
  if (n > 1 && m_vertices.GetAt(n - 1) == m_vertices.GetAt(0)) m_vertices.RemoveAt(n - 1);
  m_closed = true;
}

double VertexStrip::GetLength() const {
  const int n = GetCount();
  double len = 0.0;
  for (int i = 1; i < n; ++i) len += GetPoint(i - 1).Dist(GetPoint(i));
  // Two vertices share one segment, which closing must not count twice; a closed unit square gives
  // 3 + 1 = 4.
  if (m_closed && n > 2) len += GetPoint(n - 1).Dist(GetPoint(0));
  return len;
}

}  // namespace QV
