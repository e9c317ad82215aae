#pragma once
// A framework curve along the vertices of a strip: the polyline through their points. The
// parameter runs from 0 at the first vertex by 1 per vertex (to the vertex count for a closed
// strip, whose last segment returns to the first vertex).
#include <vector>

#include "host/bounds/Box.h"
#include "host/curves/Curve.h"

namespace QV {
class VertexStrip;

class QV_API LineVertexStrip : public Curve {
 public:
  // Takes ownership of the strip (deleted with the curve); the owner (a patch) is borrowed.
  // Count 1: the creation reference. The state is updated at once.
  LineVertexStrip(VertexStrip* strip, void* owner);
  LineVertexStrip(const LineVertexStrip&) = delete;
  LineVertexStrip& operator=(const LineVertexStrip&) = delete;
  ~LineVertexStrip() override;

  VertexStrip* GetStrip() const { return m_strip; }
  void* GetOwner() const { return m_owner; }
  void SetOwner(void* owner) { m_owner = owner; }
  // Recomputes the cached segment lengths and box from the vertices' current points and stamps
  // the curve as modified.
  void UpdateState();
  // The parameter of the last point: the number of segments.
  double GetLastParameter() const;

  // Curve.
  int GetDimension() override { return 1; }
  double GetParameterAt(const SMat& p) override;
  bool GetClosestPoint(const SMat& p, SMat& out) override;
  // The parameter of every vertex (the closing one included for a closed strip); 0 for a strip
  // of fewer than two vertices.
  unsigned GetSamplingArray(double deviation, CArray<double, double>& params) override;
  // Clamped to the parameter range; `out` untouched for an empty strip.
  void GetPoint(double t, SMat& out) override;
  void GetEnd(unsigned char end, SMat& out) override;
  void GetDims(Box& box) override;
  bool IsClosed() override;
  // The point and the direction of the segment at t (not normalised, its length the segment's).
  void GetTangent(double t, Ray& out) override;
  double GetLength() override;

 private:
  int SegmentCount() const;
  SMat PointAt(int i) const;

  VertexStrip* m_strip;
  void* m_owner;
  std::vector<double> m_lengths;
  double m_length = 0.0;
  Box m_box;
};

}  // namespace QV
