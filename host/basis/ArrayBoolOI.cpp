#include "host/basis/ArrayBoolOI.h"

namespace QV {

ArrayBoolOI::ArrayBoolOI() { Construct(); }
ArrayBoolOI::ArrayBoolOI(const ArrayBoolOI& other) : RefObj(other), values(other.values) { Construct(); }
ArrayBoolOI& ArrayBoolOI::operator=(const ArrayBoolOI& other) {
  values = other.values;
  return *this;
}
ArrayBoolOI::~ArrayBoolOI() = default;

HRESULT ArrayBoolOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<ArrayBoolOI> table{
      QiPart<ArrayBoolOI, &ArrayBoolOI::m_xArrayBool_QV>(IID_IArrayBool_QV),
      QiPart<ArrayBoolOI, &ArrayBoolOI::m_xArrayBool_QV>(IID_IUnknown),
      QiSelf<ArrayBoolOI>(),
  };
  return table.Query(this, iid, out);
}

}  // namespace QV
