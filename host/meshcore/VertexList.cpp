#include "host/meshcore/VertexList.h"

namespace QV {

VertexList::~VertexList() = default;

}  // namespace QV
