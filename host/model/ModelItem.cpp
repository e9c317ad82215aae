/*
 * Records modifications; a later, lower level replaces a higher one.
 */
#include "host/model/ModelItem.h"

namespace QV {

IMPLEMENT_DYNAMIC(ModelItem, CObject)

ModelItem::~ModelItem() = default;

void ModelItem::SetModified(int level) {
  m_modifiedLevel = level;
  ++m_modifiedCount;
}

}  // namespace QV
