#include "host/linalg/ViewPointQv.h"

namespace QV {
IMPLEMENT_DYNAMIC(ViewPointQv, CObject)
}  // namespace QV
