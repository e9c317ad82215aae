#pragma once
// What a selection picked: the element kinds of the host's rectangle selection.
#include <cstdint>

namespace QV {
class ObjectQV;
class Entity;

class SelectionItem {
 public:
  enum EItemType : int32_t { Other = 0, Vertex = 1, Edge = 2, Face = 3, Wire = 11, Solid = 12 };
};

// One selected element: the node (borrowed), its kind and its entity.
struct Elemt {
  ObjectQV* node = nullptr;
  SelectionItem::EItemType type = SelectionItem::Other;
  Entity* entity = nullptr;
};

}  // namespace QV
