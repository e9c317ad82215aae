/*
 * Allocates length-prefixed UTF-16 strings and converts between them and UTF-8. A BSTR points just
 * past a four-byte byte count, so reading the length and freeing both step back over it and need a
 * pointer made by the allocator here. An atomic counter tracks the strings not yet freed.
 */
#include "platform/com/Bstr.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/com/Status.h"
#include "platform/com/com_error.h"

namespace {
std::atomic<int64_t> g_live{0};

uint32_t UnitsOf(const OLECHAR* text) {
  uint32_t n = 0;
  if (text)
    while (text[n]) ++n;
  return n;
}
}  // namespace

BSTR SysAllocStringLen(const OLECHAR* src, uint32_t units) {
  const size_t bytes = size_t(units) * sizeof(OLECHAR);
  // Three units take 4 + 6 + 2 = 12 bytes: the prefix, which stores 6, the text, and a terminator
  // that the prefix does not count.
  auto* block = static_cast<unsigned char*>(std::malloc(sizeof(uint32_t) + bytes + sizeof(OLECHAR)));
  if (!block) throw com_error(E_OUTOFMEMORY);
  const uint32_t len = uint32_t(bytes);
  std::memcpy(block, &len, sizeof len);
  auto* text = reinterpret_cast<OLECHAR*>(block + sizeof(uint32_t));
  if (src)
    std::memcpy(text, src, bytes);
  else
    std::memset(text, 0, bytes);
  text[units] = 0;
  ++g_live;
  return text;
}

BSTR SysAllocString(const OLECHAR* text) {
  if (!text) return nullptr;
  return SysAllocStringLen(text, UnitsOf(text));
}

uint32_t SysStringByteLen(BSTR s) {
  if (!s) return 0;
  uint32_t len;
  std::memcpy(&len, reinterpret_cast<unsigned char*>(s) - sizeof(uint32_t), sizeof len);
  return len;
}

uint32_t SysStringLen(BSTR s) { return SysStringByteLen(s) / sizeof(OLECHAR); }

void SysFreeString(BSTR s) {
  if (!s) return;
  // Null returns earlier because it was never counted; this keeps the counter in step with
  // successful allocations.
  --g_live;
  std::free(reinterpret_cast<unsigned char*>(s) - sizeof(uint32_t));
}

int64_t BstrLiveCount() { return g_live.load(); }

std::u16string Utf16FromUtf8(const std::string& in) {
  std::u16string out;
  const auto* p = reinterpret_cast<const unsigned char*>(in.data());
  const size_t n = in.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    uint32_t cp = c;
    size_t len = 1;
    if (c >= 0x80) {
      // C0, C1 and F5 to FF start no valid sequence and give 0. The byte is then taken alone as
      // the code point of its own value, and scanning resumes at the next byte.
      size_t need = (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
      // The length test comes first so that a sequence cut off at the end is not read past the
      // input.
      bool ok = need != 0 && i + need <= n;
      uint32_t v = need == 2 ? (c & 0x1F) : need == 3 ? (c & 0x0F) : (c & 0x07);
      for (size_t k = 1; ok && k < need; ++k) {
        if ((p[i + k] & 0xC0) != 0x80) ok = false;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        v = (v << 6) | (p[i + k] & 0x3F);
      }
      // Overlong forms, surrogates and values past U+10FFFF are not valid sequences.
      if (ok &&
          ((need == 3 && (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))) || (need == 4 && (v < 0x10000 || v > 0x10FFFF))))
        ok = false;
      if (ok) {
        cp = v;
        len = need;
      }
    }
    if (cp >= 0x10000) {
      // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D give
      // D83D and lower bits 0x200 give DE00.
      cp -= 0x10000;
      out.push_back(char16_t(0xD800 + (cp >> 10)));
      out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(char16_t(cp));
    }
    i += len;
  }
  return out;
}

BSTR BstrFromUtf8(const char* text) {
  // Null text becomes an allocated empty string, whereas SysAllocString answers null for null.
  const std::u16string w = Utf16FromUtf8(text ? std::string(text) : std::string());
  return SysAllocStringLen(w.data(), uint32_t(w.size()));
}

std::string Utf8FromUtf16(const std::u16string& in) {
  std::string out;
  for (char16_t u : in) {
    const uint32_t c = u;
    // Surrogates raise even when correctly paired, so the output never needs a four-byte form.
    if (c >= 0xD800 && c <= 0xDFFF) throw std::range_error("wstring_convert::to_bytes");
    if (c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      out.push_back(char(0xC0 | (c >> 6)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else {
      out.push_back(char(0xE0 | (c >> 12)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::string Utf8FromBstr(BSTR s) {
  if (!s) return std::string();
  // The stored length is used, so embedded zero units are converted too.
  return Utf8FromUtf16(std::u16string(s, SysStringLen(s)));
}
