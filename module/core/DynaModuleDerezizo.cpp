// The module object's start-up, protocol, counting and forwards.
#include "module/core/DynaModuleDerezizo.h"

#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "module/core/DynaModuleDerezizoPriv.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

IMPLEMENT_DYNAMIC(DynaModuleDerezizo, DynaModule)

DynaModuleDerezizo dynaModuleDerezizo;
DynaModule* pDynaModuleRvBase = nullptr;

// Runs while the module file loads: it must not raise.
DynaModuleDerezizo::DynaModuleDerezizo() : DynaModule(DMID_DEREZIZO, 2), m_priv(new DynaModuleDerezizoPriv) {}

DynaModuleDerezizo::~DynaModuleDerezizo() {
  if (m_priv) m_priv->Release();
}

void DynaModuleDerezizo::StartTW_OCC_AppDll() { QV_NOT_BUILT(); }

void DynaModuleDerezizo::Init() { QV_NOT_BUILT(); }

void DynaModuleDerezizo::ExitInstance() { QV_NOT_BUILT(); }

void* DynaModuleDerezizo::ConstructObject(std::string&, Dictionary*) { QV_NOT_BUILT(); }

bool DynaModuleDerezizo::Execute(GUID* module, char* command, Dictionary& dict) {
  return DynaModule::Execute(module, command, dict);
}

bool DynaModuleDerezizo::Execute(QC& context) { return DynaModule::Execute(context); }

void* DynaModuleDerezizo::Upgrade(CObject*, QC&) { QV_NOT_BUILT(); }

void* DynaModuleDerezizo::Upgrade(CObject*) { QV_NOT_BUILT(); }

HRESULT DynaModuleDerezizo::QueryInterface(REFIID, void**) { QV_NOT_BUILT(); }

ULONG DynaModuleDerezizo::Release() { QV_NOT_BUILT(); }

ULONG DynaModuleDerezizo::AddRef() { QV_NOT_BUILT(); }

ECADFormat DynaModuleDerezizo::DetectType(CString&) { QV_NOT_BUILT(); }

bool DynaModuleDerezizo::IsOCC_CADFormat(ECADFormat) { QV_NOT_BUILT(); }

void DynaModuleDerezizo::SelectElements(Entity*, BoxOriented&, SelectionItem::EItemType,
                                        SelectManagerRV::ElementList&) {
  QV_NOT_BUILT();
}

SelectionItem::EItemType DynaModuleDerezizo::ShapeEnumToSelectionItemType(ShapeType_QV) { QV_NOT_BUILT(); }

}  // namespace QV
