#pragma once

namespace QV {
// Modification context passed to geometries and layers; it carries nothing the model reads.
class MoMC {};
}  // namespace QV
