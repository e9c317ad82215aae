#include "host/basis/ArrayDoubleOI.h"

namespace QV {

ArrayDoubleOI::ArrayDoubleOI() { Construct(); }
ArrayDoubleOI::ArrayDoubleOI(const ArrayDoubleOI& other) : RefObj(other), values(other.values) { Construct(); }
ArrayDoubleOI& ArrayDoubleOI::operator=(const ArrayDoubleOI& other) {
  values = other.values;
  return *this;
}
ArrayDoubleOI::~ArrayDoubleOI() = default;

HRESULT ArrayDoubleOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<ArrayDoubleOI> table{
      QiPart<ArrayDoubleOI, &ArrayDoubleOI::m_xArrayDouble_QV>(IID_IArrayDouble_QV),
      QiPart<ArrayDoubleOI, &ArrayDoubleOI::m_xArrayDouble_QV>(IID_IUnknown),
      QiSelf<ArrayDoubleOI>(),
  };
  return table.Query(this, iid, out);
}

}  // namespace QV
