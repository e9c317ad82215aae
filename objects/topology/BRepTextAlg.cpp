/*
 * Answers interface queries for the text object from one shared table; the entity identifier alone
 * leaves the object and goes through ParentAnswer to the parent entity.
 */
#include "objects/topology/BRepTextAlg.h"

#include "host/model/Entity.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(BRepTextAlg)

namespace QV {

HRESULT BRepTextAlg::QueryInterface(REFIID iid, void** out) {
  static const QiTable<BRepTextAlg> table(
      {
          QiPart<&BRepTextAlg::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
          QiPart<&BRepTextAlg::m_xRV_Standard_Object>(IID_IUnknown),
          QiPart<&BRepTextAlg::m_xTextSection_TW>(IID_ITextSection_TW),
          QiSelf(),
          QiTearOff(IID_IEntity, &ParentAnswer),
      },
      QiOptions{/*leaveOutOnFailure=*/true});
  return table.Query(this, iid, out);
}

HRESULT BRepTextAlg::ParentAnswer(BRepTextAlg* self, REFIID iid, void** out) {
  // Later queries reuse the same entity, so callers that ask repeatedly all work on one parent.
  if (!self->m_parent) self->m_parent = new Entity;
  return self->m_parent->QueryInterface(iid, out);
}

}  // namespace QV
