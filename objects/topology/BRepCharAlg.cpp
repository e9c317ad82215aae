/*
 * Answers interface queries for the character object from one table, built on the first query and
 * shared by its instances, in which one embedded part also serves as IUnknown.
 */
#include "objects/topology/BRepCharAlg.h"

#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(BRepCharAlg)

namespace QV {

HRESULT BRepCharAlg::QueryInterface(REFIID iid, void** out) {
  static const QiTable<BRepCharAlg> table(
      {
          QiPart<&BRepCharAlg::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
          QiPart<&BRepCharAlg::m_xRV_Standard_Object>(IID_IUnknown),
          QiSelf(),
      },
      QiOptions{/*leaveOutOnFailure=*/true});
  return table.Query(this, iid, out);
}

}  // namespace QV
