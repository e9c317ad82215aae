// The module object's start-up, protocol, counting and forwards.
#include "module/core/DynaModuleDerezizo.h"

#include <TFunction_DriverTable.hxx>
#include <TopAbs_ShapeEnum.hxx>

#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/model/DynaModuleGeom.h"
#include "host/model/Entity.h"
#include "host/modelext/DynaModuleGeomEx.h"
#include "host/tessel/DynaModuleTriangulation.h"
#include "interfaces/IStdShape_QV.h"
#include "module/core/DynaModuleDerezizoPriv.h"
#include "module/core/ModuleEntry.h"
#include "module/exchange/DataExchManagerRV.h"
#include "module/model/EntityOccEx.h"
#include "objects/topology/StdShapeOI.h"
#include "platform/com/HandOut.h"
#include "platform/win/fs/ProcessEntry.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/services/WrapperRegistry.h"

namespace QV {

IMPLEMENT_DYNAMIC(DynaModuleDerezizo, DynaModule)

DynaModuleDerezizo dynaModuleDerezizo;
DynaModule* pDynaModuleRvBase = nullptr;

// Runs while the module file loads: it must not raise.
DynaModuleDerezizo::DynaModuleDerezizo() : DynaModule(DMID_DEREZIZO, 2), m_priv(new DynaModuleDerezizoPriv) {}

DynaModuleDerezizo::~DynaModuleDerezizo() {
  if (m_priv) m_priv->Release();
}

void DynaModuleDerezizo::StartTW_OCC_AppDll() {
  // A module file whose registration failed at load would not be loaded at all.
  if (IsModuleLoadRefused(ModuleHandleOf(reinterpret_cast<const void*>(&ModuleEntry)))) return;
  if (!Start(derezizoExtensionModule)) return;
  pDynaModuleRvBase = this;
  // The pointer is published before this call, so code that the registrations reach can already
  // use it.
  Init();
}

void DynaModuleDerezizo::Init() {
  if (m_initialized) return;
  dynaModuleGeom.AddUser(this);
  dynaModuleGeomEx.AddUser(this);
  dynaModuleTriangulation.AddUser(this);
  // Set last: if a registration raises, the flag stays false and the next call starts again from
  // the first one.
  m_initialized = true;
}

// The table is OCCT's one shared instance, so drivers that other code in the process registered
// there go too.
void DynaModuleDerezizo::ExitInstance() { TFunction_DriverTable::Get()->Clear(); }

void* DynaModuleDerezizo::ConstructObject(std::string& type, Dictionary* args) {
  if (type != "BRep") return nullptr;
  // The void* must hold the address of the Geometry part, because the caller casts it back to that
  // type; with several bases a BRepGeometry* could be a different address.
  Geometry* geometry = new BRepGeometry(args);
  return geometry;
}

bool DynaModuleDerezizo::Execute(GUID* module, char* command, Dictionary& dict) {
  return DynaModule::Execute(module, command, dict);
}

bool DynaModuleDerezizo::Execute(QC& context) { return DynaModule::Execute(context); }

void* DynaModuleDerezizo::Upgrade(CObject* item, QC&) {
  // A null item gives a null cast result, so it ends here like an item of another kind.
  auto* entity = dynamic_cast<Entity*>(item);
  if (!entity) return nullptr;
  ObjectEx* layer = entity->GetEx();
  // A layer that names another entity as its owner is not reused. Both this return and the one for
  // a new layer pass an ObjectEx* as void*, so that is the type to cast back to.
  if (layer && layer->GetOwner() == entity) return layer;
  if (!dynamic_cast<BRepGeometry*>(entity->GetGeometry())) return nullptr;
  ObjectEx* made = new EntityOccEx(entity);
  return made;
}

void* DynaModuleDerezizo::Upgrade(CObject* item) {
  QC context;
  return Upgrade(item, context);
}

HRESULT DynaModuleDerezizo::QueryInterface(REFIID iid, void** out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  // Both identifiers give the same embedded object, so a query for IUnknown returns the same
  // pointer each time, as COM's identity rule asks. The reference is counted on the module.
  if (iid == IID_ITechnology_QV || iid == IID_IUnknown) {
    AddRef();
    *out = static_cast<ITechnology_QV*>(&m_xTechnology_QV);
    return S_OK;
  }
  if (iid == IID_IStdShape_QV) {
    // Each query makes a new service, so two callers do not share one.
    StdShapeOI* service = NewWrapper<StdShapeOI>();
    if (!service) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    return HandOut(service, iid, out);
  }
  if (iid == IID_IModuleInterface) {
    QC context;
    context.moduleId = &DMID_TARROW;
    context.requestedIid = &IID_IModuleInterface;
    // S_OK without a result still counts as no interface.
    if (GetInterface(context) == S_OK && context.result) {
      *out = context.result;
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG DynaModuleDerezizo::Release() {
  // From 0, one AddRef gives 1 and the matching Release leaves it at 1, so the count does not
  // return to 0. The module object is a global, so there is nothing to delete when its users are
  // gone.
  if (m_count >= 2) --m_count;
  return m_count;
}

ULONG DynaModuleDerezizo::AddRef() { return ++m_count; }

ECADFormat DynaModuleDerezizo::DetectType(CString& path) { return DataExchManagerRV::DetectType(path); }

bool DynaModuleDerezizo::IsOCC_CADFormat(ECADFormat format) { return DataExchManagerRV::IsOCC_CADFormat(format); }

void DynaModuleDerezizo::SelectElements(Entity* entity, BoxOriented& box, SelectionItem::EItemType type,
                                        SelectManagerRV::ElementList& list) {
  SelectManagerRV::SelectElements(entity, box, type, list);
}

SelectionItem::EItemType DynaModuleDerezizo::ShapeEnumToSelectionItemType(ShapeType_QV type) {
  // OCCT's numbering; "every kind" and "none" are no kind of shape.
  const bool isKind = type >= ShapeType_Compound && type <= ShapeType_Vertex;
  // Values outside the range become TopAbs_SHAPE, so the cast is made only for a type that has an
  // OCCT counterpart.
  return ShapeAdaptor::ShapeEnumToSelectionItemType(isKind ? static_cast<TopAbs_ShapeEnum>(type) : TopAbs_SHAPE);
}

}  // namespace QV
