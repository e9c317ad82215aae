/*
 * Keeps the global error stack and the core settings, a dictionary created on demand and released
 * by ClearCoreContext or the destructor.
 */
#include "host/model/StateGeom.h"

#include <algorithm>

#include "host/basis/Dictionary.h"
#include "host/basis/wxGetErrorMessage.h"

namespace QV {

StateGeom theState;

StateGeom::~StateGeom() { ClearCoreContext(); }

void StateGeom::PushError(const char* text, bool flag1, bool flag2) {
  m_errors.push_back({text ? text : "", flag1, flag2});
  // Uses the stored text, so a null message arrives as an empty string.
  SetLastErrorText(m_errors.back().text.c_str());
}

StateError StateGeom::GetLastError() const { return m_errors.empty() ? StateError{} : m_errors.back(); }

Dictionary* StateGeom::GetCoreContext(bool create) {
  if (!m_core && create) m_core = new Dictionary;
  return m_core;
}

void StateGeom::ClearCoreContext() {
  if (Dictionary* d = m_core) {
    m_core = nullptr;
    d->Release();
  }
}

// Size 200 gives 0.2; sizes below 0.001 give the floor of 1e-6.
double StateGeom::GetParametricToMeshDeviation(double size) const { return std::max(size * 0.001, 1e-6); }

}  // namespace QV
