#include <cstdint>
#include <type_traits>

#include <gtest/gtest.h>

#include "platform/win/base/WinTypes.h"

namespace {

// Each handle kind is its own type; only a font converts to a GDI object.
static_assert(!std::is_convertible<HWND, HDC>::value && !std::is_convertible<HDC, HWND>::value);
static_assert(!std::is_convertible<HKEY, HANDLE>::value && !std::is_convertible<HCURSOR, HWND>::value);
static_assert(!std::is_convertible<void*, HWND>::value);
static_assert(std::is_convertible<HFONT, HGDIOBJ>::value && !std::is_convertible<HGDIOBJ, HFONT>::value);
static_assert(std::is_same<HMODULE, HINSTANCE>::value);

// Windows widths, whatever `long` is here.
static_assert(std::is_same<BOOL, int32_t>::value && std::is_same<LONG, int32_t>::value);
static_assert(std::is_same<DWORD, uint32_t>::value && std::is_same<UINT, uint32_t>::value);
static_assert(std::is_same<WORD, uint16_t>::value && std::is_same<INT_PTR, intptr_t>::value);

TEST(WinTypesTest, PredefinedKeyAndResourceIdentifiersKeepTheirWindowsValues) {
  // The root key is the sign-extended 32-bit value, as a 64-bit Windows program sees it.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(HKEY_LOCAL_MACHINE), static_cast<uintptr_t>(0xFFFFFFFF80000002ull));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(IDC_ARROW), 32512u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(IDC_WAIT), 32514u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(MAKEINTRESOURCE(145)), 145u);
}

}  // namespace
