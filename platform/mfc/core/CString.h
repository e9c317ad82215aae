#pragma once
// 8-bit string over std::string. Positions and lengths are ints, as in MFC; a null text reads as
// the empty string. Positions out of range are clamped by the extracting members (Left, Mid,
// Right) and answer -1 from the searching ones (Find, ReverseFind).
#include <string>
#include <type_traits>

#include "platform/com/Export.h"

class QV_API CString {
 public:
  CString() = default;
  CString(const char* text);  // NOLINT: implicit, as in MFC
  CString(const char* text, int length);
  explicit CString(char ch, int repeat = 1);
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  ~CString() = default;

  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const char* text);
  CString& operator=(char ch);

  CString& operator+=(const CString& other);
  CString& operator+=(const char* text);
  CString& operator+=(char ch);

  operator const char*() const { return m_text.c_str(); }  // NOLINT: implicit, as in MFC

  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  // The character at `index`; the length itself gives the terminating zero. Any other index
  // throws CInvalidArgException*.
  char GetAt(int index) const;

  // <0, 0 or >0 as strcmp of the bytes.
  int Compare(const char* text) const;

  // First index of `ch` or `sub` at or after `start`, else -1.
  int Find(char ch, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  // Last index of `ch`, else -1.
  int ReverseFind(char ch) const;

  CString Left(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Right(int count) const;

  // ASCII letters only, so UTF-8 sequences stay intact.
  CString& MakeLower();
  CString& MakeUpper();

  // printf-style formatting (vsnprintf); the arguments may refer to this string's own text.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // The same with CString arguments (and those of classes derived from it), which are passed to
  // "%s" as their text, as MFC code passes them.
  template <class... Args, std::enable_if_t<(std::is_base_of<CString, std::decay_t<Args>>::value || ...), int> = 0>
  void Format(const char* format, const Args&... args) {
    Format(format, FormatArg(args)...);
  }

  // Remove the white space " \t\r\n\v\f" at both ends, the start or the end.
  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();

  // Replace every occurrence, scanning left to right without overlap; answers the count.
  int Replace(char oldCh, char newCh);
  int Replace(const char* oldText, const char* newText);

  // A writable buffer of at least `minLength` characters plus the terminating zero; the text
  // keeps its characters. ReleaseBuffer(-1) takes the length up to the first zero,
  // ReleaseBuffer(n) takes n characters (at most the buffer's size).
  char* GetBuffer(int minLength = 0);
  void ReleaseBuffer(int newLength = -1);

 private:
  template <class T>
  static decltype(auto) FormatArg(const T& arg) {
    if constexpr (std::is_base_of<CString, T>::value)
      return static_cast<const char*>(arg);
    else
      return arg;
  }

  std::string m_text;
};

QV_API CString operator+(const CString& a, const CString& b);
QV_API CString operator+(const CString& a, const char* b);
QV_API CString operator+(const char* a, const CString& b);
QV_API CString operator+(const CString& a, char b);
QV_API CString operator+(char a, const CString& b);

QV_API bool operator==(const CString& a, const CString& b);
QV_API bool operator==(const CString& a, const char* b);
QV_API bool operator==(const char* a, const CString& b);
QV_API bool operator!=(const CString& a, const CString& b);
QV_API bool operator!=(const CString& a, const char* b);
QV_API bool operator!=(const char* a, const CString& b);
