#pragma once
// String conversion and formatting.
#include <string>
#include <vector>

#include "platform/com/Bstr.h"
#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"

namespace QV {

struct QV_API WXString {
  // printf-style formatting (glibc rules: %p prints 0x and lower-case digits).
  static std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // A new BSTR that the caller frees; a null text gives a new empty BSTR.
  static BSTR CStringToBSTR(const char* text);
  static BSTR CStringToBSTR(const CString& text);
  // A new BSTR that the caller frees; embedded zero bytes are kept.
  static BSTR StdStringToBSTR(const std::string& text);

  // The bytes of the text, embedded zeros included.
  static std::string CStringToStd(const CString& text);

  // Cuts text at every occurrence of the whole separator; empty pieces are kept, so n separators
  // give n + 1 pieces. An empty separator gives the text as the one piece.
  static std::vector<std::string> Split(const std::string& text, const std::string& separator);

  // A new random version-4 GUID: 36 upper-case hexadecimal characters with hyphens, no braces.
  static std::string GetUniqueStringGuid();
};

}  // namespace QV
