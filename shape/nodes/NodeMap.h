#pragma once
// The node map of a tree copy: each node of the source tree to the node that stands for it in the
// copy (filled by the faces' and wires' BuildMap, read by their CopyOcShapes).
#include <map>
#include <stdexcept>

namespace QV {

class ShapeQv;

// The node the map holds for `key`; std::out_of_range "invalid map<K, T> key" when it holds none
// (the module's own text, the same on every platform).
inline ShapeQv* NodeMapAt(const std::map<ShapeQv*, ShapeQv*>& nodeMap, ShapeQv* key) {
  const auto it = nodeMap.find(key);
  if (it == nodeMap.end()) throw std::out_of_range("invalid map<K, T> key");
  return it->second;
}

}  // namespace QV
