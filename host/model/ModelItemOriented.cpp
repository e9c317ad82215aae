/*
 * Copies a given frame into the item and, when asked, sets the item's modified state.
 */
#include "host/model/ModelItemOriented.h"

namespace QV {

IMPLEMENT_DYNAMIC(ModelItemOriented, ModelItem)

ModelItemOriented::~ModelItemOriented() = default;

void ModelItemOriented::SetFrameCore(const Frame& frame, bool markModified) {
  m_frame.Copy(frame);
  if (markModified) SetModified(1);
}

}  // namespace QV
