/*
 * Holds an origin and three axes, and converts points, vectors, rays and other frames between the
 * frame's coordinates and global ones. Going to global combines the axes; going to local uses the
 * inverse from InverseRows, so axes need not be perpendicular. The axis setters normalise their
 * input, and several rely on Init to rebuild the remaining axis. Push and Pop save and restore
 * origin and axes on a stack inside the frame.
 */
#include "host/linalg/Frame.h"

#include <cmath>
#include <stdexcept>

#include "host/linalg/IFrame_QV.h"
#include "platform/com/Status.h"

namespace QV {

namespace {
bool ValidIndex(int i) { return i >= 0 && i <= 2; }
}  // namespace

Frame::Frame() { Reset(); }

// Reset comes first because Copy keeps the present value of whatever a null or failing source does
// not deliver.
Frame::Frame(IFrame_QV* source) {
  Reset();
  Copy(source);
}

Frame::Frame(const Ray& ray) {
  Reset();
  m_origin = ray.origin;
  SetAxisRand(2, ray.direction, -1);
}

// The saved states are not copied; this frame keeps its own stack.
void Frame::Copy(const Frame& other) {
  m_origin = other.m_origin;
  for (int i = 0; i < 3; ++i) m_axes[i] = other.m_axes[i];
}

void Frame::Copy(IFrame_QV* source) {
  if (!source) return;
  double d[3];
  if (source->GetOrigin(d) == S_OK) m_origin = SMat(d);
  for (int i = 0; i < 3; ++i)
    if (source->GetAxis(i, d) == S_OK) m_axes[i] = SMat(d);
}

void Frame::Reset() {
  m_origin = SMat();
  m_axes[0] = SMat(1.0, 0.0, 0.0);
  m_axes[1] = SMat(0.0, 1.0, 0.0);
  m_axes[2] = SMat(0.0, 0.0, 1.0);
}

const SMat& Frame::GetAxis(int i) const {
  if (!ValidIndex(i)) throw std::out_of_range("Frame axis index");
  return m_axes[i];
}

void Frame::GetAxis(int i, Ray& out) const {
  out.origin = m_origin;
  out.direction = GetAxis(i);
}

// The other two axes are not adjusted, so the frame may stop being orthogonal until Init or
// another setter runs.
bool Frame::SetAxis(int i, const SMat& v) {
  SMat u = v;
  if (!ValidIndex(i) || !u.Normalize(0.0)) return false;
  m_axes[i] = u;
  return true;
}

bool Frame::Init(int k, bool orthogonalise) {
  if (!ValidIndex(k)) return false;
  // Taking the next two axes in cyclic order makes the rebuilt axis right-handed: k = 2 gives axis
  // 0 x axis 1.
  const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
  SMat c;
  if (!c.CrossProdNormalized(m_axes[k1], m_axes[k2])) return false;
  m_axes[k] = c;
  if (orthogonalise) {
    SMat r;
    // The second cross product makes axis k2 perpendicular as well, while k1 keeps its direction:
    // for k = 2, axis 1 becomes axis 2 x axis 0.
    if (r.CrossProdNormalized(m_axes[k], m_axes[k1])) m_axes[k2] = r;
  }
  return true;
}

bool Frame::SetAxisRand(int i, const SMat& dir, int j) {
  SMat d = dir;
  if (!ValidIndex(i) || !d.Normalize(0.0)) return false;
  // Without a usable axis to keep, any perpendicular serves as the next axis, and Init derives the
  // last one.
  if (j == i || !ValidIndex(j)) {
    m_axes[i] = d;
    m_axes[(i + 1) % 3] = d.GetAnyOrthoVect();
    Init((i + 2) % 3, false);
    return true;
  }
  SMat keep = m_axes[j];
  // Axis j keeps as much of its old direction as being perpendicular to d allows; if nothing
  // usable remains, an arbitrary perpendicular replaces it.
  if (!keep.MakeOrtho(d, 1e-10) || !keep.Normalize(0.0)) keep = d.GetAnyOrthoVect();
  m_axes[i] = d;
  m_axes[j] = keep;
  // The indices sum to 3, so this is the remaining axis: i = 2 and j = 0 give 1.
  Init(3 - i - j, false);
  return true;
}

bool Frame::SetAxes(int i, const SMat& a, int j, const SMat& b, bool orthogonalise) {
  if (!ValidIndex(i) || !ValidIndex(j) || i == j) return false;
  SMat ua = a, ub = b;
  if (!ua.Normalize(0.0) || !ub.Normalize(0.0)) return false;
  if (SMat::IsCollinear(ua, ub, SMat::kCrossTol)) return false;
  if (orthogonalise && (!ub.MakeOrtho(ua, 1e-10) || !ub.Normalize(0.0))) return false;
  // The old axes are kept so that a failing Init leaves the frame as it was.
  const SMat oldI = m_axes[i], oldJ = m_axes[j];
  m_axes[i] = ua;
  m_axes[j] = ub;
  if (!Init(3 - i - j, false)) {
    m_axes[i] = oldI;
    m_axes[j] = oldJ;
    return false;
  }
  return true;
}

bool Frame::SetAxisRay(int i, const Ray& r, bool complete) {
  SMat d = r.direction;
  if (!ValidIndex(i) || !d.Normalize(0.0)) return false;
  // The origin moves only after index and direction have passed, so a refused ray changes nothing.
  m_origin = r.origin;
  if (complete) return SetAxisRand(i, d, -1);
  m_axes[i] = d;
  return true;
}

void Frame::ToGlobalVector(SMat& v) const { v = m_axes[0] * v[0] + m_axes[1] * v[1] + m_axes[2] * v[2]; }

void Frame::ToGlobal(SMat& point) const {
  ToGlobalVector(point);
  point += m_origin;
}

// Rows of the inverse of the matrix whose columns are the axes: cross products of axis pairs
// divided by the determinant. For orthonormal right-handed axes the rows equal the axes.
void Frame::InverseRows(SMat rows[3]) const {
  const SMat& x = m_axes[0];
  const SMat& y = m_axes[1];
  const SMat& z = m_axes[2];
  const SMat yz = y.Cross(z), zx = z.Cross(x), xy = x.Cross(y);
  const double det = x.Prod(yz);
  // With a vanishing or non-finite determinant there is nothing to divide by, so the axes
  // themselves serve as rows.
  if (std::fabs(det) < 1e-300 || !std::isfinite(det)) {
    rows[0] = x;
    rows[1] = y;
    rows[2] = z;
    return;
  }
  rows[0] = yz * (1.0 / det);
  rows[1] = zx * (1.0 / det);
  rows[2] = xy * (1.0 / det);
}

void Frame::ToLocalVector(SMat& v) const {
  SMat rows[3];
  InverseRows(rows);
  v = SMat(rows[0].Prod(v), rows[1].Prod(v), rows[2].Prod(v));
}

void Frame::ToLocal(SMat& point) const {
  // The origin is subtracted before the inverse is applied, undoing ToGlobal in reverse order.
  point -= m_origin;
  ToLocalVector(point);
}

void Frame::ToGlobal(Ray& r) const {
  ToGlobal(r.origin);
  ToGlobalVector(r.direction);
}

void Frame::ToLocal(Ray& r) const {
  ToLocal(r.origin);
  ToLocalVector(r.direction);
}

void Frame::ToGlobal(Frame& f) const {
  ToGlobal(f.m_origin);
  for (SMat& a : f.m_axes) ToGlobalVector(a);
}

void Frame::ToLocal(Frame& f) const {
  ToLocal(f.m_origin);
  for (SMat& a : f.m_axes) ToLocalVector(a);
}

void Frame::Invert() {
  SMat rows[3];
  InverseRows(rows);
  // The columns of the inverse matrix are the new axes; the new origin maps the old one to zero.
  const SMat o(rows[0].Prod(m_origin), rows[1].Prod(m_origin), rows[2].Prod(m_origin));
  for (int i = 0; i < 3; ++i) m_axes[i] = SMat(rows[0][i], rows[1][i], rows[2][i]);
  m_origin = -o;
}

// The offsets run along the frame's own axes, not the global ones.
void Frame::Translate(double dx, double dy, double dz) { m_origin += m_axes[0] * dx + m_axes[1] * dy + m_axes[2] * dz; }

bool Frame::IsIdentity(double tol) const { return IsSame(*this, Frame(), tol); }

bool Frame::IsSame(const Frame& a, const Frame& b, double tol) {
  if (!SMat::IsSame(a.m_origin, b.m_origin, tol)) return false;
  for (int i = 0; i < 3; ++i)
    if (!SMat::IsSame(a.m_axes[i], b.m_axes[i], tol)) return false;
  return true;
}

void Frame::Push() { m_saved.push_back(State{m_origin, {m_axes[0], m_axes[1], m_axes[2]}}); }

bool Frame::Pop() {
  if (m_saved.empty()) return false;
  const State& s = m_saved.back();
  // The state is copied out before pop_back, which ends the life of the referenced element.
  m_origin = s.origin;
  for (int i = 0; i < 3; ++i) m_axes[i] = s.axes[i];
  m_saved.pop_back();
  return true;
}

}  // namespace QV
