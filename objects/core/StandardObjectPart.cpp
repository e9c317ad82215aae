/*
 * Turns a wrapper's static type text into a caller-owned BSTR.
 */
#include "objects/core/StandardObjectPart.h"

namespace QV {

HRESULT WriteTypeName(const char* typeName, BSTR* out) {
  if (!out) return S_OK;
  *out = BstrFromUtf8(typeName);
  return S_OK;
}

}  // namespace QV
