#pragma once
// The host's rectangle selection on a B-rep entity: the faces, edges or vertices of the entity's
// node tree that lie in an oriented box. Nodes are appended to the host's element list without a
// reference.
#include "host/basis/WXPtrListBase2.h"
#include "host/model/SelectionItem.h"
#include "platform/com/Export.h"

namespace QV {

class BoxOriented;
class Entity;
class Frame;
class ShapeQv;

class QV_API SelectManagerRV {
 public:
  using ElementList = WXPtrListBase2<Elemt>;

  SelectManagerRV() {}
  SelectManagerRV(const SelectManagerRV&) {}
  SelectManagerRV& operator=(const SelectManagerRV&) { return *this; }
  ~SelectManagerRV() {}

  // Nothing for a null entity or one without root node; type 3 faces, type 1 vertices, any other
  // type edges, with the entity's frame.
  static void SelectElements(Entity* entity, BoxOriented& box, SelectionItem::EItemType type, ElementList& list);
  static void SelectFaces(ShapeQv* root, const Frame& frame, BoxOriented& box, ElementList& list);
  static void SelectEdges(ShapeQv* root, const Frame& frame, BoxOriented& box, ElementList& list);
  static void SelectVertices(ShapeQv* root, const Frame& frame, BoxOriented& box, ElementList& list);
};

}  // namespace QV
