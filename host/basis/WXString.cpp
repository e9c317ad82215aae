/*
 * Converts text between narrow strings and BSTRs, formats and splits it, and makes random GUID
 * text. The CString overload goes through std::string, so the length rather than a terminator
 * bounds the text. The only state kept between calls is the random engine of each thread.
 */
#include "host/basis/WXString.h"

#include <cstdarg>
#include <cstdio>
#include <random>

namespace QV {

std::string WXString::Format(const char* format, ...) {
  if (!format) return std::string();
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring pass uses up args, so the writing pass needs its own copy of the list.
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string out;
  // A formatting error (negative) and an empty result both give an empty string.
  if (n > 0) {
    // One byte more than the text, for the terminator vsnprintf writes; the second resize drops
    // it.
    out.resize(size_t(n) + 1);
    std::vsnprintf(&out[0], out.size(), format, again);
    out.resize(size_t(n));
  }
  va_end(again);
  return out;
}

BSTR WXString::CStringToBSTR(const char* text) { return BstrFromUtf8(text ? text : ""); }

BSTR WXString::CStringToBSTR(const CString& text) { return StdStringToBSTR(CStringToStd(text)); }

std::string WXString::CStringToStd(const CString& text) {
  return std::string(static_cast<const char*>(text), size_t(text.GetLength()));
}

BSTR WXString::StdStringToBSTR(const std::string& text) {
  const std::u16string w = Utf16FromUtf8(text);
  return SysAllocStringLen(w.data(), uint32_t(w.size()));
}

std::vector<std::string> WXString::Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(separator, from);
    if (at == std::string::npos) break;
    pieces.push_back(text.substr(from, at - from));
    // Skips the whole separator: "a,,b" cut at "," gives "a", "" and "b".
    from = at + separator.size();
  }
  pieces.push_back(text.substr(from));
  return pieces;
}

std::string WXString::GetUniqueStringGuid() {
  // Seeded once in each thread, so drawing numbers needs no lock.
  thread_local std::mt19937_64 engine([] {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
    return std::mt19937_64(seq);
  }());
  uint8_t b[16];
  for (int i = 0; i < 16; i += 8) {
    const uint64_t v = engine();
    for (int k = 0; k < 8; ++k) b[i + k] = uint8_t(v >> (8 * k));
  }
  b[6] = uint8_t((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = uint8_t((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static const char hex[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) s.push_back('-');
    s.push_back(hex[b[i] >> 4]);
    s.push_back(hex[b[i] & 0x0F]);
  }
  return s;
}

}  // namespace QV
