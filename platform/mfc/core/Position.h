#pragma once
// Opaque position of an element while walking a list or a map: the element's node, valid while
// the node lives. Null marks the end.
namespace QV {
struct PositionTag;
}  // namespace QV

using POSITION = QV::PositionTag*;
