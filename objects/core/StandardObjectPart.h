#pragma once
// The IRV_Standard_Object part shared by the mirror wrappers, on the interface's stub base: a
// class names its OCCT type text, GetTypeName comes from here, and Copy and Assign answer
// E_NOTIMPL unless the class overrides them. The usual Copy:
//
//   static constexpr char kTypeName[] = "gp_Ax1";
//   struct XRV_Standard_Object : StandardObjectPart<gp_Ax1OI, kTypeName> {
//     using StandardObjectPart::StandardObjectPart;
//     HRESULT Copy(IUnknown** out) override {
//       return HandOutCopy(out, [this] { return new gp_Ax1OI(*m_outer); });
//     }
//   } m_xRV_Standard_Object{this};
#include <utility>

#include "interfaces/IRV_Standard_Object.h"
#include "platform/com/Bstr.h"
#include "platform/com/Export.h"
#include "platform/com/HandOut.h"

namespace QV {

// Writes typeName into *out as a new BSTR owned by the caller; a null out answers S_OK and
// allocates nothing.
QV_API HRESULT WriteTypeName(const char* typeName, BSTR* out);

template <class Outer, const char* TypeName>
class StandardObjectPart : public IRV_Standard_ObjectStubs<Outer> {
 public:
  using IRV_Standard_ObjectStubs<Outer>::IRV_Standard_ObjectStubs;

  HRESULT GetTypeName(BSTR* out) override { return WriteTypeName(TypeName, out); }

 protected:
  // A null out answers S_OK and makes nothing; otherwise the fresh object (count 0) that make()
  // returns is handed out for IRV_Standard_Object, and destroyed if that fails.
  template <class Make>
  static HRESULT HandOutCopy(IUnknown** out, Make&& make) {
    if (!out) return S_OK;
    return HandOutAs<IRV_Standard_Object>(std::forward<Make>(make)(), out);
  }
};

}  // namespace QV
