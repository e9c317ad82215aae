#pragma once
// Fixed-width COM-style primitive types. Linux is LP64, so nothing here may be `long`.
#include <cstdint>

using HRESULT = int32_t;
using ULONG = uint32_t;
using VARIANT_BOOL = int16_t;
using OLECHAR = char16_t;
using BSTR = OLECHAR*;

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// x86-64 System V has a single calling convention.
#define STDMETHODCALLTYPE
#define __stdcall
#define WINAPI

// Boolean as -1/0 (the usual interface convention) or as 1/0 where an operation writes 1 for true.
constexpr VARIANT_BOOL ToVB(bool b) { return b ? VARIANT_TRUE : VARIANT_FALSE; }
constexpr VARIANT_BOOL ToVB1(bool b) { return b ? VARIANT_BOOL(1) : VARIANT_FALSE; }
constexpr bool FromVB(VARIANT_BOOL v) { return v != 0; }

static_assert(sizeof(HRESULT) == 4 && sizeof(ULONG) == 4 && sizeof(VARIANT_BOOL) == 2 && sizeof(OLECHAR) == 2);
