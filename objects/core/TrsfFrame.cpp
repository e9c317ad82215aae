/*
 * Turns a gp_Trsf into a new host frame object, which the unique_ptr owns until HandOut takes it
 * over.
 */
#include "objects/core/TrsfFrame.h"

#include <memory>

#include "host/linalg/FrameOI.h"
#include "platform/com/HandOut.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

HRESULT HandOutTrsfFrame(const gp_Trsf& t, REFIID iid, void** out) {
  auto frame = std::make_unique<FrameOI>(1);
  MatrOCCAdaptor::CopyOccTransform(*frame->GetFrame(), t);
  return HandOut(frame.release(), iid, out);
}

}  // namespace QV
