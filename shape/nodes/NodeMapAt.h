#pragma once
// Look-up in the node maps that tree copies fill (source node to copied node): a key the map lacks
// raises std::out_of_range with the text "invalid map<K, T> key" on every platform (the standard
// library's own text differs between them, and callers report it).
#include <stdexcept>

namespace QV {

template <class Map>
typename Map::mapped_type NodeMapAt(const Map& map, const typename Map::key_type& key) {
  const auto it = map.find(key);
  if (it == map.end()) throw std::out_of_range("invalid map<K, T> key");
  return it->second;
}

}  // namespace QV
