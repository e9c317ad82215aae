/*
 * Serves interface queries for the boolean array from one static table, in which IUnknown shares
 * the IArrayBool_QV part.
 */
#include "host/basis/ArrayBoolOI.h"

namespace QV {

ArrayBoolOI::~ArrayBoolOI() = default;

HRESULT ArrayBoolOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<ArrayBoolOI> table{
      QiPart<&ArrayBoolOI::m_xArrayBool_QV>(IID_IArrayBool_QV),
      QiPart<&ArrayBoolOI::m_xArrayBool_QV>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

}  // namespace QV
