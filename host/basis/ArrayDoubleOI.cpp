/*
 * Serves interface queries for the array of doubles from one static table, in which IUnknown
 * shares the IArrayDouble_QV part.
 */
#include "host/basis/ArrayDoubleOI.h"

namespace QV {

ArrayDoubleOI::~ArrayDoubleOI() = default;

HRESULT ArrayDoubleOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<ArrayDoubleOI> table{
      QiPart<&ArrayDoubleOI::m_xArrayDouble_QV>(IID_IArrayDouble_QV),
      QiPart<&ArrayDoubleOI::m_xArrayDouble_QV>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

}  // namespace QV
