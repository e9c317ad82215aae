/*
 * Presents a strip of vertices as a curve in which parameter i + f lies at fraction f along
 * segment i. UpdateState caches the lengths and the box that GetLength and GetDims return, while
 * the point, tangent and projection queries read the strip directly. After vertices move,
 * UpdateState has to run before the cached values agree with those queries again.
 */
#include "host/meshcore/LineVertexStrip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/linalg/Ray.h"
#include "host/meshcore/VertexStrip.h"

namespace QV {

LineVertexStrip::LineVertexStrip(VertexStrip* strip, void* owner) : m_strip(strip), m_owner(owner) { UpdateState(); }

LineVertexStrip::~LineVertexStrip() { delete m_strip; }

// Four vertices give 4 segments when closed and 3 when open.
int LineVertexStrip::SegmentCount() const {
  const int n = m_strip ? m_strip->GetCount() : 0;
  if (n < 2) return 0;
  return m_strip->IsClosed() ? n : n - 1;
}

// The modulo leads index n of a closed strip back to vertex 0. The strip must have a vertex, which
// callers ensure by checking the segment count first.
SMat LineVertexStrip::PointAt(int i) const { return m_strip->GetPoint(i % m_strip->GetCount()); }

void LineVertexStrip::UpdateState() {
  m_lengths.clear();
  m_length = 0.0;
  m_box.SetEmpty();
  const int n = m_strip ? m_strip->GetCount() : 0;
  for (int i = 0; i < n; ++i) m_box.Include(m_strip->GetPoint(i));
  for (int i = 0; i < SegmentCount(); ++i) {
    m_lengths.push_back(PointAt(i).Dist(PointAt(i + 1)));
    m_length += m_lengths.back();
  }
  SetModifiedNow();
}

double LineVertexStrip::GetLastParameter() const { return double(SegmentCount()); }

void LineVertexStrip::GetPoint(double t, SMat& out) {
  const int n = m_strip ? m_strip->GetCount() : 0;
  if (n == 0) return;
  const int segs = SegmentCount();
  if (segs == 0) {
    out = m_strip->GetPoint(0);
    return;
  }
  t = std::min(std::max(t, 0.0), double(segs));
  // The cap keeps the end of the range in the last segment: with 3 segments, t = 3 gives i = 2 and
  // f = 1, the end point of segment 2.
  const int i = std::min(int(std::floor(t)), segs - 1);
  const double f = t - i;
  const SMat a = PointAt(i), b = PointAt(i + 1);
  out = a + (b - a) * f;
}

void LineVertexStrip::GetEnd(unsigned char end, SMat& out) { GetPoint(end ? GetLastParameter() : 0.0, out); }

void LineVertexStrip::GetDims(Box& box) { box = m_box; }

bool LineVertexStrip::IsClosed() { return m_strip && m_strip->IsClosed(); }

double LineVertexStrip::GetLength() { return m_length; }

// At an inner vertex the direction is that of the segment starting there; at the end of the range
// it is the last segment's. Without segments `out` stays untouched.
void LineVertexStrip::GetTangent(double t, Ray& out) {
  const int segs = SegmentCount();
  if (segs == 0) return;
  t = std::min(std::max(t, 0.0), double(segs));
  const int i = std::min(int(std::floor(t)), segs - 1);
  GetPoint(t, out.origin);
  out.direction = PointAt(i + 1) - PointAt(i);
}

double LineVertexStrip::GetParameterAt(const SMat& p) {
  const int segs = SegmentCount();
  double best = 0.0, bestDist = std::numeric_limits<double>::max();
  for (int i = 0; i < segs; ++i) {
    const SMat a = PointAt(i), d = PointAt(i + 1) - a;
    const double len2 = d.Prod(d);
    // The projection of p on the segment's line, as a fraction of the segment; the clamp below
    // keeps it between the end points. A segment of zero length uses its start, which avoids
    // dividing by zero.
    double f = len2 > 0.0 ? (p - a).Prod(d) / len2 : 0.0;
    f = std::min(std::max(f, 0.0), 1.0);
    const double dist = p.Dist(a + d * f);
    // The strict comparison lets the earliest of equally near segments win.
    if (dist < bestDist) {
      bestDist = dist;
      best = i + f;
    }
  }
  return best;
}

bool LineVertexStrip::GetClosestPoint(const SMat& p, SMat& out) {
  if (!m_strip || m_strip->GetCount() == 0) return false;
  // A single vertex works too: the parameter is then 0 and GetPoint answers that vertex.
  GetPoint(GetParameterAt(p), out);
  return true;
}

// The deviation is ignored, since the vertices alone reproduce a polyline exactly.
unsigned LineVertexStrip::GetSamplingArray(double, CArray<double, double>& params) {
  const int segs = SegmentCount();
  if (segs == 0) return 0;
  params.SetSize(segs + 1);
  for (int i = 0; i <= segs; ++i) params[i] = double(i);
  return unsigned(segs + 1);
}

}  // namespace QV
