#pragma once
// Length-prefixed UTF-16 strings. A 32-bit byte count precedes the first unit, one zero unit
// follows the last. A null BSTR counts as the empty string.
#include <string>

#include "platform/com/ComTypes.h"
#include "platform/com/Export.h"

QV_API BSTR SysAllocString(const OLECHAR* text);
// A null source allocates `units` zero units; embedded zero units are kept.
QV_API BSTR SysAllocStringLen(const OLECHAR* src, uint32_t units);
QV_API uint32_t SysStringLen(BSTR s);
QV_API uint32_t SysStringByteLen(BSTR s);
QV_API void SysFreeString(BSTR s);

// UTF-8 in; a byte that does not start a valid sequence is taken as its Latin-1 code point.
QV_API BSTR BstrFromUtf8(const char* text);
QV_API std::u16string Utf16FromUtf8(const std::string& text);
// Each 16-bit unit is converted as one code point; surrogate units raise std::range_error.
QV_API std::string Utf8FromBstr(BSTR s);
QV_API std::string Utf8FromUtf16(const std::u16string& text);

// Number of allocations not yet freed (for leak checks in tests).
QV_API int64_t BstrLiveCount();
