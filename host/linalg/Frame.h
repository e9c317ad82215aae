#pragma once
// A placement: an origin and three axes (0 X, 1 Y, 2 Z), with a stack of saved states. ToGlobal
// maps frame-local coordinates to global ones (origin + x X + y Y + z Z); ToLocal is its exact
// inverse, also for axes that are not orthonormal.
#include <vector>

#include "host/linalg/Ray.h"
#include "host/linalg/SMat.h"
#include "platform/com/Export.h"

struct IFrame_QV;

namespace QV {

class QV_API Frame {
 public:
  // Identity.
  Frame();
  // Origin from slot 3, axes from slot 7 with 0, 1, 2; null gives the identity.
  explicit Frame(IFrame_QV* source);
  // Origin and axis 2 = unit(direction); the others as SetAxisRand(2, direction, -1).
  explicit Frame(const Ray& ray);

  // Origin and axes; the saved states stay.
  void Copy(const Frame& other);
  // As the constructor from an interface; null leaves the frame unchanged.
  void Copy(IFrame_QV* source);
  // Identity.
  void Reset();

  const SMat& GetOrigin() const { return m_origin; }
  void SetOrigin(const SMat& o) { m_origin = o; }
  // Axis 0, 1 or 2; another index throws std::out_of_range.
  const SMat& GetAxis(int i) const;
  // The origin and axis i.
  void GetAxis(int i, Ray& out) const;

  // Axis i = unit(v), the others untouched; false for a zero vector or a bad index.
  bool SetAxis(int i, const SMat& v);
  // Axis k = unit(axis (k+1)%3 x axis (k+2)%3); with orthogonalise, axis (k+2)%3 then becomes
  // axis k x axis (k+1)%3, so that axis (k+1)%3 is kept exactly. False and unchanged when the
  // cross product vanishes (1e-10).
  bool Init(int k, bool orthogonalise);
  // Axis i = unit(dir). j = -1: axis (i+1)%3 = dir.GetAnyOrthoVect() and the last completed;
  // j >= 0: axis j stays as close as it can (orthogonalised against dir), the third completed.
  // False and unchanged for a zero dir.
  bool SetAxisRand(int i, const SMat& dir, int j);
  // Axis i = unit(a), axis j = unit(b) (with orthogonalise, b is first made orthogonal to a), the
  // third completed; false and unchanged when a and b are parallel or zero.
  bool SetAxes(int i, const SMat& a, int j, const SMat& b, bool orthogonalise);
  // Origin = r.origin, axis i = unit(r.direction); with complete, the other two as
  // SetAxisRand(i, direction, -1). False and unchanged for a zero direction.
  bool SetAxisRay(int i, const Ray& r, bool complete);

  // In place.
  void ToGlobal(SMat& point) const;
  void ToLocal(SMat& point) const;
  void ToGlobalVector(SMat& v) const;
  void ToLocalVector(SMat& v) const;
  void ToGlobal(Ray& r) const;
  void ToLocal(Ray& r) const;
  // f given in this frame's coordinates becomes global, and back.
  void ToGlobal(Frame& f) const;
  void ToLocal(Frame& f) const;

  // The inverse placement: the new ToGlobal is the old ToLocal.
  void Invert();
  // Moves the origin along the frame's own axes.
  void Translate(double dx, double dy, double dz);

  // Origin and axes within tol of the identity's.
  bool IsIdentity(double tol) const;
  // Origins and each axis within tol.
  static bool IsSame(const Frame& a, const Frame& b, double tol);

  // Saves origin and axes; Pop restores the last saved state, false when nothing was saved.
  void Push();
  bool Pop();

 private:
  struct State {
    SMat origin;
    SMat axes[3];
  };
  // Rows of the inverse of the axis matrix (the axes themselves when it is singular).
  void InverseRows(SMat rows[3]) const;

  SMat m_origin;
  SMat m_axes[3];
  std::vector<State> m_saved;
};

}  // namespace QV
