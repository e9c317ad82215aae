#pragma once
// 16-byte interface identifiers, parsed at compile time from their braced text form.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/com/Export.h"

struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
static_assert(sizeof(GUID) == 16, "GUID must be 16 bytes");
using IID = GUID;
using CLSID = GUID;
using REFIID = const GUID&;
using REFGUID = const GUID&;

namespace guid_detail {
constexpr uint32_t Hex(char c) {
  return (c >= '0' && c <= '9')   ? uint32_t(c - '0')
         : (c >= 'a' && c <= 'f') ? uint32_t(c - 'a' + 10)
         : (c >= 'A' && c <= 'F') ? uint32_t(c - 'A' + 10)
                                  : throw "invalid hexadecimal digit in GUID text";
}
constexpr uint32_t Field(const char* t, int from, int digits) {
  uint32_t v = 0;
  for (int i = 0; i < digits; ++i) v = (v << 4) | Hex(t[from + i]);
  return v;
}
}  // namespace guid_detail

// "{6A7F5542-C2BD-480D-97B1-B90F2129774F}": Data1, Data2, Data3, then the last two groups byte by byte.
// A malformed text does not compile when used in a constant expression.
constexpr GUID ParseGuid(const char (&t)[39]) {
  if (t[0] != '{' || t[9] != '-' || t[14] != '-' || t[19] != '-' || t[24] != '-' || t[37] != '}')
    throw "malformed GUID text";
  GUID g{};
  g.Data1 = guid_detail::Field(t, 1, 8);
  g.Data2 = uint16_t(guid_detail::Field(t, 10, 4));
  g.Data3 = uint16_t(guid_detail::Field(t, 15, 4));
  g.Data4[0] = uint8_t(guid_detail::Field(t, 20, 2));
  g.Data4[1] = uint8_t(guid_detail::Field(t, 22, 2));
  for (int i = 0; i < 6; ++i) g.Data4[2 + i] = uint8_t(guid_detail::Field(t, 25 + 2 * i, 2));
  return g;
}

constexpr bool operator==(const GUID& a, const GUID& b) {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (int i = 0; i < 8; ++i)
    if (a.Data4[i] != b.Data4[i]) return false;
  return true;
}
constexpr bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }
constexpr bool IsEqualGUID(const GUID& a, const GUID& b) { return a == b; }
constexpr bool IsEqualIID(const GUID& a, const GUID& b) { return a == b; }

// Byte order of the text form, so that sorted identifiers read in text order.
QV_API bool operator<(const GUID& a, const GUID& b);
// Upper-case braced text.
QV_API std::string ToString(const GUID& g);

namespace std {
template <>
struct hash<GUID> {
  size_t operator()(const GUID& g) const noexcept {
    uint64_t lo = uint64_t(g.Data1) << 32 | uint64_t(g.Data2) << 16 | g.Data3;
    uint64_t hi = 0;
    for (int i = 0; i < 8; ++i) hi = hi << 8 | g.Data4[i];
    return std::hash<uint64_t>()(lo ^ (hi * 0x9E3779B97F4A7C15ull));
  }
};
}  // namespace std

// An identifier that names its interface: Iid<IFoo> is a GUID (it converts to `const GUID&`
// wherever an identifier is expected) whose type says which interface it asks for, so that the
// typed helpers (QiPart, HandOutAs, QueryAs, ComPtr::As) refuse to compile a pair that disagrees.
template <class I>
struct Iid : GUID {};

// QV_INTERFACE_IID(IFoo, "{...}") defines IID_IFoo as the identifier of interface IFoo and makes it
// the one that IidOf<IFoo>() gives. Other identifiers of the same interface are plain
// `inline constexpr Iid<IFoo>` constants. Usable in any namespace (the lookup goes by the type).
#define QV_INTERFACE_IID(I, text)                   \
  struct I;                                         \
  inline constexpr Iid<I> IID_##I{ParseGuid(text)}; \
  constexpr const Iid<I>& InterfaceIdOf(I*) { return IID_##I; }

// The identifier of interface I.
template <class I>
constexpr const Iid<I>& IidOf() {
  static_assert(std::is_same<decltype(InterfaceIdOf(static_cast<I*>(nullptr))), const Iid<I>&>::value,
                "this interface has no identifier of its own (QV_INTERFACE_IID)");
  return InterfaceIdOf(static_cast<I*>(nullptr));
}

QV_INTERFACE_IID(IUnknown, "{00000000-0000-0000-C000-000000000046}")

// Asked of any interface of one of the module's objects, yields the implementing object itself,
// without adding a reference. It names no interface.
struct ImplPointerTag;
inline constexpr Iid<ImplPointerTag> IID_ImplPointer{ParseGuid("{6A7F5542-C2BD-480D-97B1-B90F2129774F}")};
