#include "host/basis/ArrayIntOI.h"

namespace QV {

ArrayIntOI::ArrayIntOI() { Construct(); }
ArrayIntOI::ArrayIntOI(const ArrayIntOI& other) : RefObj(other), values(other.values) { Construct(); }
ArrayIntOI& ArrayIntOI::operator=(const ArrayIntOI& other) {
  values = other.values;
  return *this;
}
ArrayIntOI::~ArrayIntOI() = default;

HRESULT ArrayIntOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<ArrayIntOI> table{
      QiPart<ArrayIntOI, &ArrayIntOI::m_xArrayInt_QV>(IID_IArrayInt_QV),
      QiPart<ArrayIntOI, &ArrayIntOI::m_xArrayInt_QV>(IID_IUnknown),
      QiSelf<ArrayIntOI>(),
  };
  return table.Query(this, iid, out);
}

}  // namespace QV
