/*
 * Serves interface queries for the integer array from one static table, in which IUnknown shares
 * the IArrayInt_QV part.
 */
#include "host/basis/ArrayIntOI.h"

namespace QV {

ArrayIntOI::~ArrayIntOI() = default;

HRESULT ArrayIntOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<ArrayIntOI> table{
      QiPart<&ArrayIntOI::m_xArrayInt_QV>(IID_IArrayInt_QV),
      QiPart<&ArrayIntOI::m_xArrayInt_QV>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

}  // namespace QV
