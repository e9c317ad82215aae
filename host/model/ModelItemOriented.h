#pragma once
// A model item placed by its own frame: the frame maps the item's own coordinates into those of
// its parent (or of the model at top level).
#include "host/linalg/Frame.h"
#include "host/model/ModelItem.h"

namespace QV {

class QV_API ModelItemOriented : public ModelItem {
  DECLARE_DYNAMIC(ModelItemOriented)
 public:
  ModelItemOriented() = default;
  ~ModelItemOriented() override;

  Frame& GetFrame() { return m_frame; }
  const Frame& GetFrame() const { return m_frame; }
  // Sets the frame and marks the item modified.
  void SetFrame(const Frame& frame) { SetFrameCore(frame, true); }
  // Sets the frame; the item is marked modified only when `markModified` is true.
  void SetFrameCore(const Frame& frame, bool markModified);

 private:
  Frame m_frame;
};

}  // namespace QV
