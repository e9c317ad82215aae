#pragma once

namespace QV {
// Creation information handed to Geometry::InitGeometry; it carries nothing the model reads.
class EntityInfoEx {};
}  // namespace QV
