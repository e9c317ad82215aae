#pragma once
// A view point: eye, target and up direction. Held in CObject arrays by the options file, which
// persists only their number.
#include "host/linalg/SMat.h"
#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"

namespace QV {

class QV_API ViewPointQv : public CObject {
  DECLARE_DYNAMIC(ViewPointQv)

 public:
  ViewPointQv() : up(0, 0, 1) {}

  SMat eye;
  SMat target;
  SMat up;
};

}  // namespace QV
