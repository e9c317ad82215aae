#pragma once
// A 2D line through two points P and Q, of the kind its creation mode says.
#include "host/planar/ELineCreate.h"
#include "host/planar/Point2D.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API Line {
 public:
  explicit Line(ELineCreate mode = ELineCreate_Segment) : m_mode(mode) {}
  virtual ~Line() = default;

  ELineCreate GetMode() const { return m_mode; }
  void SetP(double x, double y) { m_p.Set(x, y); }
  void SetQ(double x, double y) { m_q.Set(x, y); }
  const Point2D& GetP() const { return m_p; }
  const Point2D& GetQ() const { return m_q; }

 protected:
  ELineCreate m_mode;
  Point2D m_p;
  Point2D m_q;
};

}  // namespace QV
