#pragma once
// An oriented box: a Box given in the coordinates of its own frame.
#include "host/bounds/Box.h"
#include "host/linalg/Frame.h"

namespace QV {

class QV_API BoxEx : public Box {
 public:
  Frame& GetFrame() { return m_frame; }
  const Frame& GetFrame() const { return m_frame; }
  void SetFrame(const Frame& f) { m_frame.Copy(f); }

 private:
  Frame m_frame;
};

}  // namespace QV
