#include "host/basis/ObjectQV.h"

#include "host/basis/Dictionary.h"
#include "host/basis/IObject_QV.h"
#include "platform/com/ComPtr.h"

namespace QV {

bool ObjectQV::Get(char*, Dictionary*) { return false; }
ThreeState_QV ObjectQV::IsSame(ObjectQV* other, Dictionary*) {
  return other == this ? ThreeState_True : ThreeState_Undetermined;
}
bool ObjectQV::Execute(OpC&) { return false; }
bool ObjectQV::Execute(const char*, Dictionary*) { return false; }
bool ObjectQV::Copy(ObjectQV*, Dictionary*) { return false; }
ObjectQV* ObjectQV::Clone() { return nullptr; }

std::string ObjectQV::GetOiType(IUnknown* p) {
  if (!p) return std::string();
  ComPtr<IObject_QV> obj;
  if (p->QueryInterface(IID_IObject_QV, obj.Out()) != S_OK || !obj) return std::string();
  // A local dictionary keeps its creation reference, so the callee's counting never deletes it.
  Dictionary dict;
  VARIANT_BOOL handled = 0;
  const HRESULT hr = obj->Execute("GetOiType", dict.Interface(), &handled);
  if (hr != S_OK || !handled) return std::string();
  return dict.GetString("OiType");
}

}  // namespace QV
