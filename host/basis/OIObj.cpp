#include "host/basis/OIObj.h"

namespace QV {
OIObj::~OIObj() = default;
}  // namespace QV
