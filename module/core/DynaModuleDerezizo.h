#pragma once
// The module object: the one dynamic module of the module file, the exported global
// dynaModuleDerezizo. The host starts it (StartTW_OCC_AppDll), makes B-rep geometries and entity
// layers through it and asks it for interfaces: by identifier (QueryInterface, GetInterface(QC&)),
// by name for a host line, and through its technology interface "OCCT". Models without a control
// are served by the stand-alone application, made on first need. Its own count never drops below
// 1 through Release: the object lives as long as the module file is loaded.
#include <cstdint>
#include <string>

#include "host/basis/DynaModule.h"
#include "host/model/SelectionItem.h"
#include "interfaces/ITechnology_QV.h"
#include "interfaces/ShapeType_QV.h"
#include "module/exchange/ECADFormat.h"
#include "platform/mfc/core/CString.h"
#include "shape/nodes/SelectManagerRV.h"

namespace QV {
class BackendDerezizo;
class BoxOriented;
class DynaModuleDerezizoPriv;
class Entity;
class Model;

class QV_API DynaModuleDerezizo : public DynaModule {
  DECLARE_DYNAMIC(DynaModuleDerezizo)

 public:
  // Module identifier DMID_DEREZIZO, module type 2, count 0, no control, a new private part.
  DynaModuleDerezizo();
  DynaModuleDerezizo(const DynaModuleDerezizo&) = delete;
  DynaModuleDerezizo& operator=(const DynaModuleDerezizo&) = delete;
  // Gives back the private part.
  ~DynaModuleDerezizo() override;

  // ---- Start-up and shutdown -----------------------------------------------------------------
  // The host's start: DynaModule::Start with the module's extension-module record; only when the
  // host accepts, pDynaModuleRvBase is published and Init runs.
  void StartTW_OCC_AppDll();
  // Once: registers the module as a user of dynaModuleGeom, dynaModuleGeomEx and
  // dynaModuleTriangulation, in that order; later calls do nothing.
  void Init();
  bool IsInitialized() const { return m_initialized; }
  // Clears OCCT's function-driver table. Called by the host at shutdown.
  void ExitInstance();

  // ---- The host's dynamic-module protocol (slots 5 to 10) ------------------------------------
  // "BRep" exactly: a new BRepGeometry(args), as a Geometry* converted to void*; otherwise null.
  void* ConstructObject(std::string& type, Dictionary* args) override;
  using DynaModule::Execute;
  // The module's commands come with its command dispatch; until then the host base answers both.
  bool Execute(GUID* module, char* command, Dictionary& dict) override;
  bool Execute(QC& context) override;
  // The entity layer of a B-rep entity: the entity's own layer when it has one of this entity,
  // else a new EntityOccEx; null for null, for another item or for an entity of another kind.
  void* Upgrade(CObject* item, QC& context) override;
  // Upgrade with an empty query context.
  void* Upgrade(CObject* item);
  // After Init, by the context's requested identifier: IRV_Model of a model (kind 2), IPlane_QV of
  // a host plane (47), ICurve_QV of a host ray (35), IBRepBuilder_QV, the host's module-interface
  // identifier (the base answers), IEngrave_QV on the subject entity; E_NOINTERFACE otherwise.
  HRESULT GetInterface(QC& context) override;
  // A line or plane wrapper made from a host line (`objectType` exactly "Line_QV"): "ILine_QV" or
  // "IPlane_QV"; the caller owns the result; null otherwise.
  IUnknown* GetInterface(const char* name, void* object, const char* objectType);

  // ---- Counting and identifiers (slots 11 to 13) ---------------------------------------------
  // Null out: DISP_E_PARAMNOTOPTIONAL. ITechnology_QV and IUnknown: the technology part, with a
  // reference. IStdShape_QV: a new primitive-shape service without context. The module-interface
  // identifier: the result of the module's own GetInterface. Otherwise null and E_NOINTERFACE.
  virtual HRESULT QueryInterface(REFIID iid, void** out);
  // At 2 or more the count drops by one; at 0 or 1 nothing changes. Never deletes. The count.
  virtual ULONG Release();
  // The new count.
  virtual ULONG AddRef();

  // ---- The stand-alone application -----------------------------------------------------------
  // Makes sure of the stand-alone application, then binds the model to its document
  // (DocumentAdaptorRV::Init), which gives the model its layer and context.
  void InitStandalone(Model* model);
  // Makes the stand-alone application and runs its InitInstance when there is none yet.
  void InitStandaloneInstanceSafe();
  // Test hook: forgets and deletes the stand-alone application, so that the next need makes a
  // fresh one. Models bound to it must be gone.
  void ResetStandalone();

  // ---- The control ---------------------------------------------------------------------------
  // The attached control's back end (null detaches).
  void AttachControl(BackendDerezizo* control) { m_control = control; }
  BackendDerezizo* GetControl() const { return m_control; }

  DynaModuleDerezizoPriv* GetPriv() const { return m_priv; }

  // ---- Forwards ------------------------------------------------------------------------------
  // DataExchManagerRV::DetectType.
  static ECADFormat DetectType(CString& path);
  // DataExchManagerRV::IsOCC_CADFormat.
  static bool IsOCC_CADFormat(ECADFormat format);
  // SelectManagerRV::SelectElements.
  static void SelectElements(Entity* entity, BoxOriented& box, SelectionItem::EItemType type,
                             SelectManagerRV::ElementList& list);
  // ShapeAdaptor::ShapeEnumToSelectionItemType.
  static SelectionItem::EItemType ShapeEnumToSelectionItemType(ShapeType_QV type);

 private:
  // The technology interface "OCCT".
  struct XTechnology_QV : ITechnology_QVStubs<DynaModuleDerezizo> {
    using ITechnology_QVStubs::ITechnology_QVStubs;
    HRESULT GetName(BSTR* out) override;
    HRESULT Reserved4() override;
    HRESULT GetInterface(IUnknown* object, const char* name, const char* occtType, void** out) override;
    HRESULT Reserved6() override;
    HRESULT Reserved7(void* p) override;
    HRESULT Reserved8(void* p) override;
    HRESULT GetInterface2(void* occtObject, const char* occtType, IUnknown* context, const char* iface,
                          void** out) override;
  };

  bool m_initialized = false;  // registered with the three host modules
  XTechnology_QV m_xTechnology_QV{this};
  uint32_t m_count = 0;
  BackendDerezizo* m_control = nullptr;  // borrowed
  DynaModuleDerezizoPriv* m_priv = nullptr;
};

// The module object, built by the module file's static initialisation.
extern QV_API DynaModuleDerezizo dynaModuleDerezizo;
// The module object once the host has accepted it; null before.
extern QV_API DynaModule* pDynaModuleRvBase;

}  // namespace QV
