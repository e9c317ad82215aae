/*
 * Gives the string-command protocol its do-nothing defaults, and asks a COM object for its type
 * name through IObject_QV.
 */
#include "host/basis/ObjectQV.h"

#include "host/basis/Dictionary.h"
#include "host/basis/IObject_QV.h"
#include "platform/com/ComPtr.h"

namespace QV {

bool ObjectQV::Get(char*, Dictionary*) { return false; }
ThreeState_QV ObjectQV::IsSame(ObjectQV* other, Dictionary*) {
  // A different address does not prove a different object, so the answer is undetermined, not
  // false.
  return other == this ? ThreeState_True : ThreeState_Undetermined;
}
bool ObjectQV::Execute(OpC&) { return false; }
bool ObjectQV::Execute(const char*, Dictionary*) { return false; }
bool ObjectQV::Copy(ObjectQV*, Dictionary*) { return false; }
ObjectQV* ObjectQV::Clone() { return nullptr; }

std::string ObjectQV::GetOiType(IUnknown* p) {
  if (!p) return std::string();
  ComPtr<IObject_QV> obj = QueryAs<IObject_QV>(p);
  if (!obj) return std::string();
  // Built on the stack, so marked by-value: no counting by the callee can delete it.
  Dictionary dict;
  dict.SetByVal();
  VARIANT_BOOL handled = 0;
  // The callee writes its answer into the dictionary, which is read before it goes out of scope.
  const HRESULT hr = obj->Execute("GetOiType", dict.Interface(), &handled);
  // Only S_OK counts: S_FALSE, though a success code, also gives "".
  if (hr != S_OK || !handled) return std::string();
  return dict.GetString("OiType");
}

}  // namespace QV
