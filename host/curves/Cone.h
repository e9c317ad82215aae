#pragma once
// A cone of directions: the directions gathered, and their mean.
#include <vector>

#include "host/linalg/SMat.h"
#include "platform/com/Export.h"

namespace QV {
class Frame;

class QV_API Cone {
 public:
  void Clear() { m_directions.clear(); }
  void Add(const SMat& direction) { m_directions.push_back(direction); }
  int GetCount() const { return int(m_directions.size()); }
  // Index outside the cone: std::out_of_range.
  const SMat& GetDirection(int i) const;
  // The unit mean of the directions; zero when there are none or their sum vanishes.
  SMat GetAverageDirection() const;
  // Turns every direction from f's coordinates to global ones.
  void ToGlobal(const Frame& f);

 private:
  std::vector<SMat> m_directions;
};

}  // namespace QV
