#pragma once
// The module object's private part: the OCAF applications through which it serves models. Made
// with the module object, which holds its creation reference and gives it back when destroyed.
#include <TDocStd_Application.hxx>

#include "host/basis/RefObj.h"

namespace QV {
class DynaModuleRVApp;

class QV_API DynaModuleDerezizoPriv : public RefObj {
 public:
  // Both handles null, no stand-alone application.
  DynaModuleDerezizoPriv();
  DynaModuleDerezizoPriv(const DynaModuleDerezizoPriv&) = delete;
  DynaModuleDerezizoPriv& operator=(const DynaModuleDerezizoPriv&) = delete;
  // Releases the two handles; the stand-alone application lives on to the end of the process.
  ~DynaModuleDerezizoPriv() override;

  // The application that the technology interface hands out for "TDocStd_Application": the
  // caller receives the address of this handle.
  Handle(TDocStd_Application) & CachedApplication() { return m_cachedApplication; }
  // Made on first need (DynaModuleDerezizo::InitStandaloneInstanceSafe); null before.
  DynaModuleRVApp* GetStandalone() const { return m_standalone; }
  void SetStandalone(DynaModuleRVApp* app) { m_standalone = app; }
  // The control's OCAF application, set by the control's document creation when still empty.
  Handle(TDocStd_Application) & ControlApplication() { return m_controlApplication; }

 private:
  Handle(TDocStd_Application) m_cachedApplication;
  DynaModuleRVApp* m_standalone = nullptr;
  Handle(TDocStd_Application) m_controlApplication;
};

}  // namespace QV
