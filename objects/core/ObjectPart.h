#pragma once
// The IObject_QV part shared by the geometry wrappers, on the interface's stub base: Execute
// answers the common string query, and a class overrides the slots it builds (IsSame, IsEqual,
// GetHash, CopyFrom, Clone). A class with commands of its own overrides Execute, handles them,
// and passes the rest on to ObjectPart::Execute.
#include "interfaces/IObject_QV.h"
#include "platform/com/Export.h"

namespace QV {

// The name under which the module introduces itself ("GetModule").
inline constexpr char kModuleName[] = "Derezizo";

// The string query of IObject_QV::Execute, compared exactly and case-sensitively:
//  "GetOiType": stores oiType under "OiType" when there is a dictionary; handled -1;
//  "GetModule": stores kModuleName under "Module" when there is a dictionary; handled -1;
//  anything else (a null command too): handled 0.
// The dictionary counts only when it is a host Dictionary. Always answers S_OK; a null handled is
// not written.
QV_API HRESULT ExecuteObjectQuery(const char* oiType, const char* command, IDictionary_QV* dict, VARIANT_BOOL* handled);

// The tolerance of IObject_QV::IsEqual: the double "Tolerance" of params when it holds one, else
// fallback. An entry of another kind is no tolerance (read as a double it would be the bag's
// "missing" value, 1e307, and every two objects would be equal). Read through the interface's own
// getters.
QV_API double EqualityTolerance(IDictionary_QV* params, double fallback);

template <class Outer, const char* OiType>
class ObjectPart : public IObject_QVStubs<Outer> {
 public:
  using IObject_QVStubs<Outer>::IObject_QVStubs;

  HRESULT Execute(const char* command, IDictionary_QV* dict, VARIANT_BOOL* handled) override {
    return ExecuteObjectQuery(OiType, command, dict, handled);
  }
};

}  // namespace QV
