/*
 * Supplies the do-nothing default that a derived manager may override.
 */
#include "host/basis/RefManager.h"

namespace QV {
RefManager::~RefManager() = default;
void RefManager::OnReferenceDeleted(RefObj*) {}
}  // namespace QV
