/*
 * Holds the shared bodies behind the wrappers' IObject_QV parts: one answers the two name queries
 * through the caller's dictionary, the other reads a comparison tolerance from one.
 */
#include "objects/core/ObjectPart.h"

#include <cstring>

#include "host/basis/Dictionary.h"

namespace QV {

HRESULT ExecuteObjectQuery(const char* oiType, const char* command, IDictionary_QV* dict, VARIANT_BOOL* handled) {
  const char* key = nullptr;
  const char* value = nullptr;
  if (command && std::strcmp(command, "GetOiType") == 0) {
    key = "OiType";
    value = oiType;
  } else if (command && std::strcmp(command, "GetModule") == 0) {
    key = "Module";
    value = kModuleName;
  }
  if (key) {
    // Declared ahead of d so that it is still alive while SetString runs.
    ComPtr<IUnknown> keep;
    if (Dictionary* d = DictionaryOf(dict, keep)) d->SetString(key, value);
  }
  if (handled) *handled = key ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

double EqualityTolerance(IDictionary_QV* params, double fallback) {
  int type = Dictionary::TypeNone;
  double value = fallback;
  if (params && params->GetType("Tolerance", &type) == S_OK && type == Dictionary::TypeDouble &&
      params->GetDouble("Tolerance", &value) == S_OK)
    return value;
  // Returns fallback rather than value, which a failed GetDouble may have written to.
  return fallback;
}

}  // namespace QV
