#pragma once
// A vertex's point as a host point, and point comparisons.
#include <TopoDS_Vertex.hxx>

#include "platform/com/Export.h"

namespace QV {

class SMat;

class QV_API TopoDS_VertexAdaptor {
 public:
  TopoDS_VertexAdaptor() {}
  TopoDS_VertexAdaptor(const TopoDS_VertexAdaptor&) {}
  TopoDS_VertexAdaptor& operator=(const TopoDS_VertexAdaptor&) { return *this; }
  ~TopoDS_VertexAdaptor() {}

  // The vertex's point with its location applied (BRep_Tool::Pnt).
  static void ToPt(const TopoDS_Vertex& v, SMat& out);
  // The point stored in the vertex's shared data, without the vertex's location. A null vertex
  // raises Standard_NullObject.
  static void ToPtNoTransform(const TopoDS_Vertex& v, SMat& out);
  // The vertex's point lies within tol of p (Euclidean).
  static bool Is(const TopoDS_Vertex& v, const SMat& p, double tol);
  // The two vertex points lie within tol of each other.
  static bool IsSame(const TopoDS_Vertex& a, const TopoDS_Vertex& b, double tol);
};

}  // namespace QV
