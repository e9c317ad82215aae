#pragma once
// A mesh triangle on three vertices, each holding one reference. Its orientation is the order
// of its vertices: the face normal is (v1 - v0) x (v2 - v0). A simplex belongs to the list that
// holds it (a mesh deletes the simplices of its list).
#include "host/linalg/SMat.h"
#include "platform/com/Export.h"

namespace QV {
class Vertex;

class QV_API Simplex {
 public:
  // Takes a reference on each vertex; a null vertex throws std::invalid_argument.
  Simplex(Vertex* v0, Vertex* v1, Vertex* v2);
  Simplex(const Simplex&) = delete;
  Simplex& operator=(const Simplex&) = delete;
  // Gives the three references back.
  virtual ~Simplex();

  // Vertex 0, 1 or 2; null for another index.
  Vertex* GetVertex(int i) const { return i >= 0 && i < 3 ? m_v[i] : nullptr; }
  // Replaces vertex i (reference taken on the new one, given back on the old); false for a bad
  // index or a null vertex.
  bool SetVertex(int i, Vertex* v);
  // The position of v among the three, -1 when absent.
  int FindVertex(const Vertex* v) const;

  // Half the length of (v1 - v0) x (v2 - v0).
  double GetArea() const;
  // The area lies above tol.
  bool IsValidGeom(double tol) const { return GetArea() > tol; }
  // The unit face normal; zero for a degenerate triangle.
  SMat GetFaceNormal() const;
  // Turns the triangle: vertices 1 and 2 change places.
  void Swap();

 private:
  Vertex* m_v[3];
};

}  // namespace QV
