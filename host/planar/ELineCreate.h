#pragma once

namespace QV {
// How a 2D line or arc is defined.
enum ELineCreate : int {
  ELineCreate_Segment = 0,           // segment from P to Q
  ELineCreate_Ray = 1,               // from P through Q, unbounded beyond Q
  ELineCreate_Infinite = 2,          // the infinite line through P and Q
  ELineCreate_ArcThreePoints = 3,    // arc through three points
  ELineCreate_ArcEndsCurvature = 4,  // arc by its end points P, Q and its curvature
};
}  // namespace QV
