/*
 * Answers interface queries for the engraving object from one shared table; the options make a
 * null out-pointer a success here instead of an error.
 */
#include "objects/topology/EngraveAlg.h"

#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(EngraveAlg)

namespace QV {

HRESULT EngraveAlg::QueryInterface(REFIID iid, void** out) {
  static const QiTable<EngraveAlg> table(
      {
          QiPart<&EngraveAlg::m_xEngrave_QV>(IID_IEngrave_QV),
          QiPart<&EngraveAlg::m_xEngrave_QV>(IID_IUnknown),
          QiSelf(),
      },
      QiOptions{/*leaveOutOnFailure=*/false, /*nullOut=*/S_OK});
  return table.Query(this, iid, out);
}

}  // namespace QV
