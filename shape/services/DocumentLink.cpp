/*
 * Holds the one link as a plain pointer that this code never deletes.
 */
#include "shape/services/DocumentLink.h"

namespace QV {

namespace {
DocumentLink* g_link = nullptr;
}

DocumentLink::~DocumentLink() = default;

DocumentLink* DocumentLink::Get() { return g_link; }

void DocumentLink::Set(DocumentLink* link) { g_link = link; }

}  // namespace QV
