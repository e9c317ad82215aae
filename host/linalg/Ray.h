#pragma once
// A line given by an origin and a direction (not necessarily of unit length). Parameters are in
// units of the direction: GetPoint(t) = origin + t * direction.
#include "host/linalg/LineVsLineLocation_QV.h"
#include "host/linalg/PointDirRecord.h"
#include "host/linalg/PointVsLineLocation_QV.h"
#include "host/linalg/SMat.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API Ray {
 public:
  // A direction shorter than this leaves locations undetermined.
  static constexpr double kZeroDirection = 1e-12;

  // Codes of GetPointLocation.
  enum PointLocation {
    AtOrigin = 0,      // on the line, at the origin
    AtEnd = 1,         // on the line, at origin + direction
    Between = 2,       // on the line, strictly between them
    OnLine = 3,        // on the line elsewhere
    Undetermined = 4,  // zero direction
    OffLine = 5,       // farther from the line than the tolerance
  };
  // Codes of GetLineOrientation; the same numbers as LineVsLineLocation_QV.
  enum LinePosition { PosUndetermined = 0, PosParallel = 1, PosCoincident = 2, PosIntersecting = 3, PosSkew = 4 };

  SMat origin;
  SMat direction;

  // Origin 0, direction (0, 0, 1).
  Ray() : direction(0.0, 0.0, 1.0) {}
  Ray(const SMat& o, const SMat& d) : origin(o), direction(d) {}

  SMat GetPoint(double t) const { return origin + direction * t; }
  // Moves the origin by t along the direction.
  void Slide(double t) { origin += direction * t; }

  void Copy(const PointDirRecord& r) {
    origin.Copy(r.point);
    direction.Copy(r.dir);
  }
  void CopyTo(PointDirRecord& r) const {
    origin.CopyTo(r.point);
    direction.CopyTo(r.dir);
  }

  // Distance from p to the infinite line; foot receives the nearest point of the line.
  double Dist(const SMat& p, SMat& foot) const;
  // The parameter of p's foot on the line; foot written when given. A zero direction gives 0 and
  // the origin.
  double FindPtToLineProjection(const SMat& p, SMat* foot = nullptr) const;
  // Distance between the two lines and the parameters of their closest points. Parallel lines:
  // tHere = 0 and tOther the parameter of this origin's foot on other.
  double Dist(const Ray& other, double& tHere, double& tOther) const;
  // The two lines lie in one plane (within 1e-10).
  bool IsComplanar(const Ray& other) const;

  int GetPointLocation(const SMat& p, double tol) const;
  // Lines are parallel when the sine of their angle is at most 1e-10; parallel lines coincide and
  // other lines intersect when they come within tol.
  int GetLineOrientation(const Ray& other, double tol) const;

  // Codes 0 to 3 are on the line, 4 undetermined, 5 off the line.
  static PointVsLineLocation_QV ELocationToPointVsLineLocation_QV(int code);
  static LineVsLineLocation_QV ELinePosnToLineVsLineLocation_QV(int code);
};

}  // namespace QV
