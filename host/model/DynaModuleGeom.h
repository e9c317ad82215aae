#pragma once
// The host's geometry module. Besides its user list it answers the default-material request:
// a query context for DMID_GRAPHICS whose material codes are QC_MATERIAL_QUERY receives a new
// MaterialBase (count 1, the asker's) in its result, and the answer is true. Every other
// context goes to the base module.
#include "host/basis/DynaModule.h"

namespace QV {

class QV_API DynaModuleGeom : public DynaModule {
 public:
  DynaModuleGeom();

  bool Execute(QC& context) override;
  using DynaModule::Execute;

  // Test switch: refuse the material request (false, nothing made).
  void SetRefuseMaterial(bool refuse) { m_refuseMaterial = refuse; }

 private:
  bool m_refuseMaterial = false;
};

// The one geometry module of the process.
QV_API extern DynaModuleGeom dynaModuleGeom;

}  // namespace QV
