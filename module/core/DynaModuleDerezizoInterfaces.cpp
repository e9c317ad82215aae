// The module object's interfaces by identifier and by name, its technology interface and the
// stand-alone application.
#include "host/basis/QC.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/core/DynaModuleDerezizoPriv.h"
#include "module/core/DynaModuleRVApp.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

HRESULT DynaModuleDerezizo::GetInterface(QC&) { QV_NOT_BUILT(); }

IUnknown* DynaModuleDerezizo::GetInterface(const char*, void*, const char*) { QV_NOT_BUILT(); }

void DynaModuleDerezizo::InitStandalone(Model*) { QV_NOT_BUILT(); }

void DynaModuleDerezizo::InitStandaloneInstanceSafe() { QV_NOT_BUILT(); }

void DynaModuleDerezizo::ResetStandalone() { QV_NOT_BUILT(); }

HRESULT DynaModuleDerezizo::XTechnology_QV::GetName(BSTR*) { QV_NOT_BUILT(); }

HRESULT DynaModuleDerezizo::XTechnology_QV::Reserved4() { QV_NOT_BUILT(); }

HRESULT DynaModuleDerezizo::XTechnology_QV::GetInterface(IUnknown*, const char*, const char*, void**) {
  QV_NOT_BUILT();
}

HRESULT DynaModuleDerezizo::XTechnology_QV::Reserved6() { QV_NOT_BUILT(); }

HRESULT DynaModuleDerezizo::XTechnology_QV::Reserved7(void*) { QV_NOT_BUILT(); }

HRESULT DynaModuleDerezizo::XTechnology_QV::Reserved8(void*) { QV_NOT_BUILT(); }

HRESULT DynaModuleDerezizo::XTechnology_QV::GetInterface2(void*, const char*, IUnknown*, const char*, void**) {
  QV_NOT_BUILT();
}

}  // namespace QV
