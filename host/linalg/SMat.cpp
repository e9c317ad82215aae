/*
 * Measures, normalises and compares vectors. Length is the root of the vector's dot product with
 * itself, and the normalising, angle and direction methods build on it. Angle, IsCollinear,
 * IsOrtho and GetOrient scale their inputs to unit length first, so the tolerance of the last
 * three applies to a sine, cosine or triple product and not to the vectors' sizes.
 */
#include "host/linalg/SMat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace QV {

double SMat::Length() const { return std::sqrt(Prod(*this)); }

double SMat::DistMax(const SMat& b) const {
  return std::max({std::fabs(m_d[0] - b.m_d[0]), std::fabs(m_d[1] - b.m_d[1]), std::fabs(m_d[2] - b.m_d[2])});
}

bool SMat::Normalize(double tol) {
  const double len = Length();
  // The separate zero test matters for tol = 0, where 0 < 0 is false. A NaN length also passes the
  // first comparison and is stopped by isfinite.
  if (len < tol || len == 0.0 || !std::isfinite(len)) return false;
  *this *= 1.0 / len;
  return true;
}

bool SMat::CrossProdNormalized(const SMat& a, const SMat& b) {
  // The product goes into a local, so a or b may be this vector itself.
  const SMat n = a.Cross(b);
  const double len = n.Length();
  if (!(len > kCrossTol)) return false;
  *this = n * (1.0 / len);
  return true;
}

bool SMat::MakeOrtho(const SMat& other, double tol) {
  const double olen = other.Length();
  if (olen == 0.0) return false;
  // With this = (3, 4, 0) and other = (2, 0, 0), u is (1, 0, 0), the dot product 3 and the
  // remainder (0, 4, 0); its length 4 is then compared with tol * 5.
  const SMat u = other * (1.0 / olen);
  const double len = Length();
  *this -= u * Prod(u);
  return Length() > tol * len;
}

SMat SMat::GetAnyOrthoVect() const {
  const double a = m_d[0], b = m_d[1], c = m_d[2];
  const double aa = std::fabs(a), ba = std::fabs(b), ca = std::fabs(c);
  if (aa == 0.0 && ba == 0.0 && ca == 0.0) return SMat();
  // The coordinate of the smallest component becomes zero; the other two are swapped with one
  // sign changed, the sign chosen by which of them is the larger.
  SMat d;
  // Ties go to the earlier branch. (1, 2, 3) has its smallest component in x, and 2 > 3 fails, so
  // d is (0, 3, -2), whose dot product with the input is 6 - 6 = 0.
  if (ba <= aa && ba <= ca)
    d = aa > ca ? SMat(-c, 0.0, a) : SMat(c, 0.0, -a);
  else if (aa <= ba && aa <= ca)
    d = ba > ca ? SMat(0.0, -c, b) : SMat(0.0, c, -b);
  else
    d = aa > ba ? SMat(-b, a, 0.0) : SMat(b, -a, 0.0);
  d.Normalize(0.0);
  return d;
}

double SMat::Angle(const SMat& a, const SMat& b, double tol) {
  const double la = a.Length(), lb = b.Length();
  if (la < tol || lb < tol || la == 0.0 || lb == 0.0) return 0.0;
  const SMat ua = a * (1.0 / la), ub = b * (1.0 / lb);
  // The sine and cosine together keep the result accurate near 0 and pi, where acos loses digits,
  // and rounding cannot push an argument out of range.
  return std::atan2(ua.Cross(ub).Length(), ua.Prod(ub));
}

bool SMat::IsCollinear(const SMat& a, const SMat& b, double tol) {
  const double la = a.Length(), lb = b.Length();
  if (la == 0.0 || lb == 0.0) return false;
  return (a * (1.0 / la)).Cross(b * (1.0 / lb)).Length() <= tol;
}

bool SMat::IsOrtho(const SMat& a, const SMat& b, double tol) {
  const double la = a.Length(), lb = b.Length();
  if (la == 0.0 || lb == 0.0) return false;
  return std::fabs((a * (1.0 / la)).Prod(b * (1.0 / lb))) <= tol;
}

bool SMat::IsSame(const SMat& a, const SMat& b, double tol, bool maxNorm) {
  return (maxNorm ? a.DistMax(b) : a.Dist(b)) <= tol;
}

ETri SMat::GetOrient(const SMat& a, const SMat& b, const SMat& n) {
  SMat ua = a, ub = b, un = n;
  if (!ua.Normalize(0.0) || !ub.Normalize(0.0) || !un.Normalize(0.0)) return ETri_Undetermined;
  const double s = ua.Cross(ub).Prod(un);
  if (s > kCrossTol) return ETri_True;
  if (s < -kCrossTol) return ETri_False;
  return ETri_Undetermined;
}

std::string SMat::ToStdString(int precision, bool brackets) const {
  // A negative precision passed through .* would count as omitted and give six decimals.
  if (precision < 0) precision = 0;
  const char* format = brackets ? "(%.*f, %.*f, %.*f)" : "%.*f, %.*f, %.*f";
  // This first call writes nothing and only measures the text. The second one may write size() + 1
  // characters because its terminator falls on the string's own.
  const int n = std::snprintf(nullptr, 0, format, precision, m_d[0], precision, m_d[1], precision, m_d[2]);
  std::string text(size_t(n > 0 ? n : 0), '\0');
  std::snprintf(&text[0], text.size() + 1, format, precision, m_d[0], precision, m_d[1], precision, m_d[2]);
  return text;
}

}  // namespace QV
