#pragma once
// The record of a ray hit: whether and where a ray met an object, and for a hit on a face's
// boundary the element it met (1 an edge, 2 a vertex) with its running number over the face.
#include "host/linalg/SMat.h"

namespace QV {

class ObjectQV;

class SimplIntersInfoEx {
 public:
  enum ElementKind { NoElement = 0, EdgeElement = 1, VertexElement = 2 };

  void SetVertex(ObjectQV* vertex) {
    element = vertex;
    elementKind = VertexElement;
  }
  void Copy(const SimplIntersInfoEx& other) { *this = other; }

  bool hit = false;
  ObjectQV* object = nullptr;  // the intersected object (borrowed)
  double t = 1e307;            // ray parameter of the hit
  SMat point;
  double u = 0.0;
  double v = 0.0;
  int elementKind = NoElement;
  int elementNumber = -1;
  ObjectQV* element = nullptr;  // the edge or vertex node met (borrowed)
};

}  // namespace QV
