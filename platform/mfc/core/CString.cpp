/*
 * Implements the string by turning int positions and nullable texts into valid std::string calls.
 * Null texts pass through OrEmpty, ranges are clamped in Mid and Right, and failures that cannot
 * be clamped throw. Left and the one-argument Mid rely on the full Mid for their limits.
 */
#include "platform/mfc/core/CString.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/mfc/core/CInvalidArgException.h"

namespace {

const char kWhiteSpace[] = " \t\r\n\v\f";

// A std::string must not be built from a null pointer, so null is replaced before it gets there.
const char* OrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

CString::CString(const char* text) : m_text(OrEmpty(text)) {}

CString::CString(const char* text, int length) {
  // Copies exactly `length` characters without looking for a terminator, so zeros are kept and the
  // caller must supply that many.
  if (text && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

CString::CString(char ch, int repeat) {
  if (repeat > 0) m_text.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(const char* text) {
  m_text.assign(OrEmpty(text));
  return *this;
}

CString& CString::operator=(char ch) {
  m_text.assign(1, ch);
  return *this;
}

CString& CString::operator+=(const CString& other) {
  m_text.append(other.m_text);
  return *this;
}

CString& CString::operator+=(const char* text) {
  m_text.append(OrEmpty(text));
  return *this;
}

CString& CString::operator+=(char ch) {
  m_text.push_back(ch);
  return *this;
}

char CString::GetAt(int index) const {
  // The length itself is allowed because c_str() has its terminating zero there.
  if (index < 0 || index > GetLength()) AfxThrowInvalidArgException();
  return m_text.c_str()[index];
}

// Stops at the first zero byte, so text behind an embedded zero does not count.
int CString::Compare(const char* text) const { return std::strcmp(m_text.c_str(), OrEmpty(text)); }

int CString::Find(char ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const size_t at = m_text.find(ch, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const {
  // Unlike the character search, a start equal to the length is allowed: an empty `sub` is found
  // at 3 in "abc" from 3.
  if (!sub || start < 0 || start > GetLength()) return -1;
  const size_t at = m_text.find(sub, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
  const size_t at = m_text.rfind(ch);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  const int length = GetLength();
  if (first < 0) first = 0;
  if (first > length) first = length;
  if (count < 0) count = 0;
  // Compared with the remaining length, because first + count could overflow. Mid(2, 10) of
  // "hello" gets count 3 and gives "llo".
  if (count > length - first) count = length - first;
  return CString(m_text.data() + first, count);
}

CString CString::Right(int count) const {
  const int length = GetLength();
  if (count < 0) count = 0;
  if (count > length) count = length;
  // Right(2) of "hello" becomes Mid(3, 2), which is "lo".
  return Mid(length - count, count);
}

CString& CString::MakeLower() {
  for (char& c : m_text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return *this;
}

CString& CString::MakeUpper() {
  for (char& c : m_text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return *this;
}

void CString::Format(const char* format, ...) {
  if (!format) {
    m_text.clear();
    return;
  }
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring pass uses up `args`, so the second pass needs its own copy.
  va_copy(again, args);
  const int needed = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  // A formatting error leaves the text as it was; the copy is ended before the throw.
  if (needed < 0) {
    va_end(again);
    AfxThrowInvalidArgException();
  }
  // Formatted into a separate buffer: the arguments may point into m_text.
  std::vector<char> buffer(static_cast<size_t>(needed) + 1);
  // The buffer size includes the terminating zero, which the assignment below leaves out.
  std::vsnprintf(buffer.data(), buffer.size(), format, again);
  va_end(again);
  m_text.assign(buffer.data(), static_cast<size_t>(needed));
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft() {
  // For all-blank text the search gives npos, and erasing npos characters empties the string.
  m_text.erase(0, m_text.find_first_not_of(kWhiteSpace));
  return *this;
}

CString& CString::TrimRight() {
  const size_t last = m_text.find_last_not_of(kWhiteSpace);
  // In "ab  " the last kept index is 1, so erasing starts at 2; with nothing to keep it starts at
  // 0.
  m_text.erase(last == std::string::npos ? 0 : last + 1);
  return *this;
}

int CString::Replace(char oldCh, char newCh) {
  int count = 0;
  for (char& c : m_text)
    if (c == oldCh) {
      c = newCh;
      ++count;
    }
  return count;
}

int CString::Replace(const char* oldText, const char* newText) {
  // An empty search text would match everywhere without moving `pos`, so the loop below would not
  // end.
  if (!oldText || !*oldText) return 0;
  // Copies first: either text may point into m_text.
  const std::string from(oldText);
  const std::string to(OrEmpty(newText));
  std::string result;
  int count = 0;
  size_t pos = 0;
  // The search resumes behind the match in the old text, so inserted text is not searched again.
  // Replacing "aa" by "b" in "aaa" gives "ba" and a count of 1.
  for (size_t at; (at = m_text.find(from, pos)) != std::string::npos; pos = at + from.size()) {
    result.append(m_text, pos, at - pos).append(to);
    ++count;
  }
  if (count == 0) return 0;
  result.append(m_text, pos, std::string::npos);
  m_text.swap(result);
  return count;
}

char* CString::GetBuffer(int minLength) {
  // The added zeros count in GetLength until ReleaseBuffer cuts the text back.
  if (minLength > GetLength()) m_text.resize(static_cast<size_t>(minLength), '\0');
  return &m_text[0];
}

void CString::ReleaseBuffer(int newLength) {
  const size_t size = m_text.size();
  size_t length = newLength < 0 ? std::strlen(m_text.c_str()) : static_cast<size_t>(newLength);
  // Without this limit a larger `newLength` would extend the text with zeros.
  if (length > size) length = size;
  m_text.resize(length);
}

CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(const CString& a, const char* b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(const char* a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(const CString& a, char b) {
  CString r(a);
  r += b;
  return r;
}

CString operator+(char a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}

bool operator==(const CString& a, const CString& b) {
  // Compares bytes by length, so embedded zeros count here, unlike in the comparisons with a plain
  // text, which go through Compare.
  return a.GetLength() == b.GetLength() &&
         std::memcmp(static_cast<const char*>(a), static_cast<const char*>(b), static_cast<size_t>(a.GetLength())) == 0;
}
// A null text equals the empty string, as Compare reads it as empty.
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
