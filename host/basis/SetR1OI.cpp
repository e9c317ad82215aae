/*
 * Exposes an optional, owned interval set through an interface part: QueryInterface hands out the
 * part, and the part's methods reach the set through the outer object. Each of them checks its
 * out-pointers first and then that a set exists, and writes results only on success.
 */
#include "host/basis/SetR1OI.h"

namespace QV {

SetR1OI::SetR1OI(bool own) : m_set(own ? new SetR1 : nullptr) {}

SetR1OI::SetR1OI(const SetR1OI& other) : WrapperObj(other), m_set(other.m_set ? new SetR1(*other.m_set) : nullptr) {}

SetR1OI& SetR1OI::operator=(const SetR1OI& other) {
  if (&other != this) {
    // The copy is made before the old set is deleted, so a failed allocation leaves the target
    // unchanged.
    SetR1* copy = other.m_set ? new SetR1(*other.m_set) : nullptr;
    delete m_set;
    m_set = copy;
  }
  return *this;
}

SetR1OI::~SetR1OI() { delete m_set; }

HRESULT SetR1OI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<SetR1OI> table{
      QiPart<&SetR1OI::m_xSetR1_QV>(IID_ISetR1_QV),
      QiPart<&SetR1OI::m_xSetR1_QV>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT SetR1OI::XSetR1_QV::GetRangeCount(int* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->m_set) return ERROR_INVALID_STATE;
  *out = m_outer->m_set->GetCount();
  return S_OK;
}

HRESULT SetR1OI::XSetR1_QV::GetRange(int index, double* lower, double* upper) {
  if (!lower || !upper) return DISP_E_PARAMNOTOPTIONAL;
  const SetR1* set = m_outer->m_set;
  if (!set) return ERROR_INVALID_STATE;
  // Checked here because the set's own GetRange throws on a bad index, while this interface
  // reports errors as status codes.
  if (index < 0 || index >= set->GetCount()) return DISP_E_BADINDEX;
  const Range& r = set->GetRange(index);
  *lower = r.lower;
  *upper = r.upper;
  return S_OK;
}

HRESULT SetR1OI::XSetR1_QV::GetSingletonCount(int64_t* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  if (!m_outer->m_set) return ERROR_INVALID_STATE;
  *out = m_outer->m_set->GetSingletonCount();
  return S_OK;
}

}  // namespace QV
