#include "module/core/DynaModuleRVApp.h"

#include "host/basis/PC.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

DynaModuleRVApp::DynaModuleRVApp() = default;

// The members go in reverse order: the document adaptor first, then the application.
DynaModuleRVApp::~DynaModuleRVApp() = default;

void DynaModuleRVApp::InitInstance() { QV_NOT_BUILT(); }

bool DynaModuleRVApp::Persist(PC&) { QV_NOT_BUILT(); }

}  // namespace QV
