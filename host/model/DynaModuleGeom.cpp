/*
 * Serves Entity::GetAppearenceDim, which sends the material request when an entity needs its
 * default surface material and keeps the reference that comes with the result.
 */
#include "host/model/DynaModuleGeom.h"

#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/model/MaterialBase.h"

namespace QV {

DynaModuleGeom dynaModuleGeom;

DynaModuleGeom::DynaModuleGeom() = default;

bool DynaModuleGeom::Execute(QC& context) {
  const bool materialRequest = context.moduleId && *context.moduleId == DMID_GRAPHICS &&
                               context.materialQuery[0] == QC_MATERIAL_QUERY[0] &&
                               context.materialQuery[1] == QC_MATERIAL_QUERY[1];
  if (!materialRequest) return DynaModule::Execute(context);
  if (m_refuseMaterial) return false;
  // Stored as an Appearance because the asker casts the result back to that type.
  context.result = static_cast<Appearance*>(new MaterialBase);
  return true;
}

}  // namespace QV
