#pragma once
// The IRV_Standard_Object part shared by the mirror wrappers. A class names its OCCT type text and
// writes Copy; GetTypeName and the refused Assign come from here.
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
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

namespace QV {

// Writes typeName into *out as a new BSTR owned by the caller; a null out answers 0 and allocates
// nothing.
QV_API HRESULT WriteTypeName(const char* typeName, BSTR* out);

template <class Outer, const char* TypeName>
class StandardObjectPart : public InterfacePart<Outer, IRV_Standard_Object> {
 public:
  using InterfacePart<Outer, IRV_Standard_Object>::InterfacePart;

  HRESULT GetTypeName(BSTR* out) override { return WriteTypeName(TypeName, out); }
  // Only a few classes copy another object's value into theirs; they override this.
  HRESULT Assign(IUnknown*) override { return E_NOTIMPL; }

 protected:
  // The usual Copy: a null out answers 0 and makes nothing; otherwise the fresh object (count 0)
  // that make() returns is handed out for IRV_Standard_Object, and destroyed if that fails.
  template <class Make>
  static HRESULT HandOutCopy(IUnknown** out, Make&& make) {
    if (!out) return S_OK;
    return HandOut(std::forward<Make>(make)(), IID_IRV_Standard_Object, reinterpret_cast<void**>(out));
  }
};

// For the classes that offer no copy: Copy answers 0x80004001 as Assign does.
template <class Outer, const char* TypeName>
class StandardObjectPartNoCopy : public StandardObjectPart<Outer, TypeName> {
 public:
  using StandardObjectPart<Outer, TypeName>::StandardObjectPart;
  HRESULT Copy(IUnknown**) override { return E_NOTIMPL; }
};

}  // namespace QV
