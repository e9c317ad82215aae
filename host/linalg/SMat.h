#pragma once
// A 3D point or vector of three doubles. Converted to and from the interface records by explicit
// functions, never by casts.
#include <string>
#include <type_traits>

#include "host/basis/ETri.h"
#include "host/linalg/XYZRecord.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API SMat {
 public:
  // Absolute limit below which a cross product counts as zero (parallel vectors).
  static constexpr double kCrossTol = 1e-10;

  SMat() : m_d{0.0, 0.0, 0.0} {}
  SMat(double x, double y, double z) : m_d{x, y, z} {}
  explicit SMat(const double* d) : m_d{d[0], d[1], d[2]} {}

  void Set(double x, double y, double z) {
    m_d[0] = x;
    m_d[1] = y;
    m_d[2] = z;
  }
  void SetValues(double x, double y, double z) { Set(x, y, z); }
  // Every element becomes v.
  void SetAll(double v) { Set(v, v, v); }
  // The zero vector.
  void Initze() { SetAll(0.0); }
  void GetDataCopy(double* out) const {
    out[0] = m_d[0];
    out[1] = m_d[1];
    out[2] = m_d[2];
  }
  // The three coordinates, consecutive.
  const double* GetData() const { return m_d; }
  double* GetData() { return m_d; }
  double GetElem(int i) const { return m_d[i]; }
  double& operator[](int i) { return m_d[i]; }
  double operator[](int i) const { return m_d[i]; }

  // Record conversion.
  void Copy(const XYZRecord& r) { Set(r.x, r.y, r.z); }
  void CopyTo(XYZRecord& r) const {
    r.x = m_d[0];
    r.y = m_d[1];
    r.z = m_d[2];
  }

  SMat operator+(const SMat& b) const { return SMat(m_d[0] + b.m_d[0], m_d[1] + b.m_d[1], m_d[2] + b.m_d[2]); }
  SMat operator-(const SMat& b) const { return SMat(m_d[0] - b.m_d[0], m_d[1] - b.m_d[1], m_d[2] - b.m_d[2]); }
  SMat operator-() const { return SMat(-m_d[0], -m_d[1], -m_d[2]); }
  SMat operator*(double f) const { return SMat(m_d[0] * f, m_d[1] * f, m_d[2] * f); }
  SMat& operator+=(const SMat& b) { return *this = *this + b; }
  SMat& operator-=(const SMat& b) { return *this = *this - b; }
  SMat& operator*=(double f) { return *this = *this * f; }
  // Negates the vector.
  void SwapDirection() { *this = -*this; }

  // Dot product.
  double Prod(const SMat& b) const { return m_d[0] * b.m_d[0] + m_d[1] * b.m_d[1] + m_d[2] * b.m_d[2]; }
  // Cross product this x b.
  SMat Cross(const SMat& b) const {
    return SMat(m_d[1] * b.m_d[2] - m_d[2] * b.m_d[1], m_d[2] * b.m_d[0] - m_d[0] * b.m_d[2],
                m_d[0] * b.m_d[1] - m_d[1] * b.m_d[0]);
  }
  double Length() const;
  double Dist(const SMat& b) const { return (*this - b).Length(); }
  double SquareDist(const SMat& b) const {
    const SMat d = *this - b;
    return d.Prod(d);
  }
  // The largest coordinate difference.
  double DistMax(const SMat& b) const;

  // Unit length; false and unchanged when the length is below tol (or zero).
  bool Normalize(double tol);
  // this = (a x b) / |a x b|; false and unchanged when |a x b| <= 1e-10.
  bool CrossProdNormalized(const SMat& a, const SMat& b);
  // Removes the component along `other`. False when what remains is not longer than
  // tol * |this| (collinear; this is then that remainder), and false and unchanged when other is zero.
  bool MakeOrtho(const SMat& other, double tol);
  // A unit vector orthogonal to this one, chosen as OCCT chooses the X direction of an axis system
  // with this main direction; (0, 0, 1) gives (1, 0, 0). The zero vector gives the zero vector.
  SMat GetAnyOrthoVect() const;

  // The angle between the directions in [0, pi]; 0 when either is shorter than tol.
  static double Angle(const SMat& a, const SMat& b, double tol);
  // Parallel or anti-parallel: |unit(a) x unit(b)| <= tol; false for a zero vector.
  static bool IsCollinear(const SMat& a, const SMat& b, double tol);
  // |unit(a) . unit(b)| <= tol; false for a zero vector.
  static bool IsOrtho(const SMat& a, const SMat& b, double tol);
  // |a - b| <= tol, Euclidean, or by the largest coordinate difference when maxNorm.
  static bool IsSame(const SMat& a, const SMat& b, double tol, bool maxNorm = false);
  // Turning sense from a to b about n: s = (unit(a) x unit(b)) . unit(n); 1 when s > 1e-10,
  // 0 when s < -1e-10, -1 otherwise (also for a zero vector).
  static ETri GetOrient(const SMat& a, const SMat& b, const SMat& n);

  // "x, y, z" in fixed notation with `precision` decimals, in parentheses when `brackets`.
  std::string ToStdString(int precision, bool brackets) const;

 private:
  double m_d[3];
};

inline SMat operator*(double f, const SMat& v) { return v * f; }

static_assert(sizeof(SMat) == 24 && std::is_standard_layout<SMat>::value, "SMat is exactly three doubles");

}  // namespace QV
