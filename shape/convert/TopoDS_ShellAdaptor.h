#pragma once
// Whether the faces of a shell or solid face outwards, decided by casting rays from the faces,
// and turning the faces over.
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Lin.hxx>

#include "host/basis/ETri.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API TopoDS_ShellAdaptor {
 public:
  TopoDS_ShellAdaptor() {}
  TopoDS_ShellAdaptor(const TopoDS_ShellAdaptor&) {}
  TopoDS_ShellAdaptor& operator=(const TopoDS_ShellAdaptor&) { return *this; }
  ~TopoDS_ShellAdaptor() {}

  // True when the ray, starting on the shape at its origin, leaves the shape there and does not
  // meet it again further on.
  static bool GetExternal_IsNormal(const TopoDS_Shape& shape, const gp_Lin& ray);
  // The outward normal line of the face within the shape, from a point on the face: the middle of
  // the face's UV bounds, else the first inner point of a 9 x 9 grid of those bounds that lies
  // inside the face. The normal itself when its ray passes GetExternal_IsNormal, else the opposite
  // direction, whose test is the answer. The line is written whatever the answer, except when the
  // face has no such point or no normal there (false).
  static bool GetExternalGeometricNormal(const TopoDS_Face& face, const TopoDS_Shape& shape, gp_Lin& ray);
  // Whether the shape's faces face outwards, decided by the first face whose normal line leaves
  // the shape (faces without a point or a normal are passed over); undetermined when no face
  // gives an outward ray.
  static ETri IsExternalNormals(const TopoDS_Shape& shape);
  // Turns every face of the shape over. The faces are turned inside the shared data of the
  // containers that hold them, so every shape sharing those containers sees the change; a face
  // given directly is reversed itself.
  static void SwapSides(TopoDS_Shape& shape);
  // For a compound, composite solid, solid or shell: SwapSides when IsExternalNormals is false.
  static void EnsureExternalNormals(TopoDS_Shape& shape);
};

}  // namespace QV
