// Where the B-rep geometry's shape is kept in the model's OCAF document. The documents belong to
// the module layer, reached through its document link (shape/services/DocumentLink.h).
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

void BRepGeometry::UpdateTagList(DocumentAdaptorRV* document, bool force, Model* model) {
  if (!force && !m_tag.IsEmpty()) return;
  if (!document && !model) return;
  QV_NOT_BUILT();
}

void BRepGeometry::InitFromTags() {
  if (m_root || m_tag.IsEmpty()) return;
  QV_NOT_BUILT();
}

}  // namespace QV
