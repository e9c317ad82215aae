#include "shape/nodes/SelectManagerRV.h"

#include "shape/nodes/NotBuilt.h"

namespace QV {

void SelectManagerRV::SelectElements(Entity*, BoxOriented&, SelectionItem::EItemType, ElementList&) { QV_NOT_BUILT(); }
void SelectManagerRV::SelectFaces(ShapeQv*, const Frame&, BoxOriented&, ElementList&) { QV_NOT_BUILT(); }
void SelectManagerRV::SelectEdges(ShapeQv*, const Frame&, BoxOriented&, ElementList&) { QV_NOT_BUILT(); }
void SelectManagerRV::SelectVertices(ShapeQv*, const Frame&, BoxOriented&, ElementList&) { QV_NOT_BUILT(); }

}  // namespace QV
