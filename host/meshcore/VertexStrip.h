#pragma once
// A chain of vertices, open or closed (cyclic: the last vertex joins the first). The strip holds
// one reference on each vertex.
#include "host/meshcore/VertexList.h"

namespace QV {
class SMat;

class QV_API VertexStrip {
 public:
  VertexStrip() = default;
  VertexStrip(const VertexStrip& other) = default;
  VertexStrip& operator=(const VertexStrip& other) = default;
  virtual ~VertexStrip();

  void Add(Vertex* v) { m_vertices.Add(v); }
  int GetCount() const { return m_vertices.GetCount(); }
  // Null for an index outside the strip.
  Vertex* GetVertex(int i) const { return m_vertices.GetAt(i); }
  // Index outside the strip: std::out_of_range.
  const SMat& GetPoint(int i) const;
  const VertexList& GetVertices() const { return m_vertices; }
  VertexList& GetVertices() { return m_vertices; }
  void RemoveAll() { m_vertices.RemoveAll(); }

  void SetClosed(bool closed) { m_closed = closed; }
  bool IsClosed() const { return m_closed; }

  // The first vertex within tol of p; -1 when none.
  int FindByVal(const SMat& p, double tol) const { return m_vertices.FindByVal(p, tol); }
  // Makes the strip a closed point strip: every vertex once (a last vertex that repeats the
  // first is dropped) and closed.
  void MakePointStrip();
  // Cyclic head: rotates the strip so that vertex i comes first; false for a bad index.
  bool SetHead(int i) { return m_vertices.SetHead(i); }
  // The sum of the segment lengths, the closing one included for a closed strip.
  double GetLength() const;

 private:
  VertexList m_vertices;
  bool m_closed = false;
};

}  // namespace QV
