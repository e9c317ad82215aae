/*
 * Supplies the neutral answers of an entity layer and passes booleans on to modules. BoolOperation
 * finds the entity through O, then asks the users of dynaModuleGeomEx one after another and stops
 * at the first that answers true.
 */
#include "host/modelext/EntityEx.h"

#include <vector>

#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/model/Entity.h"
#include "host/modelext/DynaModuleGeomEx.h"
#include "host/modelext/EntityExIds.h"

namespace QV {

DynaModule dynaModuleGeomEx;

EntityEx::EntityEx(Entity* entity) : ObjectEx(entity) {}

EntityEx::~EntityEx() = default;

HRESULT EntityEx::QueryInterface(REFIID iid, void** out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  if (iid == IID_IEntityEx1 || iid == IID_IEntityEx2) {
    *out = static_cast<RefObj*>(this);
    AddRef();
    return S_OK;
  }
  return ObjectEx::QueryInterface(iid, out);
}

bool EntityEx::Clip(Plane&, bool) { return false; }
bool EntityEx::Clip(Plane&) { return false; }
double EntityEx::GetNearSurfacePointVirt(const SMat&, SMat&) { return kNoDistance; }
double EntityEx::Dist(Entity*, BiNearVertexSet&) { return kNoDistance; }
Entity* EntityEx::CreateIntersection(Frame&) { return nullptr; }
bool EntityEx::IsCloserThanCore(Entity*, double) { return false; }
bool EntityEx::BoolOpPlanar(Entity*, BoolOpContext&) { return false; }

// The cast also yields null when there is no owner, which BoolOperation relies on.
Entity* EntityEx::O() const { return dynamic_cast<Entity*>(GetOwner()); }

bool EntityEx::BoolOperation(Entity* tool, BoolOpContext& context) {
  Entity* target = O();
  if (!target || !tool) return false;
  // A module may register further users while it is asked.
  const std::vector<DynaModule*> users = dynaModuleGeomEx.GetUsers();
  for (DynaModule* user : users) {
    if (!user) continue;
    // Built anew for each user, because the module identifier differs and nothing a previous user
    // wrote into the query may carry over.
    QC query;
    query.moduleId = &user->moduleId;
    query.subject = target;
    query.subjectKind = kBooleanKind;
    // The code is passed on without a check against IsBooolOpCommand; whether it can be handled is
    // for the user to answer.
    query.command = static_cast<int32_t>(context.kind);
    query.operand = tool;
    query.guard = QCGUARD_BOOLEAN_1;
    if (user->Execute(query)) return true;
  }
  return false;
}

bool EntityEx::IsBooolOpCommand(int code) { return code >= 1 && code <= 6; }

}  // namespace QV
