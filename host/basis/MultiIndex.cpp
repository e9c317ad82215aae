/*
 * Converts child-number paths to and from text; numbers read before a bad piece stay in the path.
 */
#include "host/basis/MultiIndex.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace QV {

MultiIndex::MultiIndex(const char* text) {
  if (!text) return;
  const char* p = text;
  for (;;) {
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (!*p) return;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(p, &end, 10);
    // The int32 range test comes before the cast, which would otherwise change the value.
    if (end == p || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return;
    // A number must end at a blank or at the end of the text: "0 1x 2" gives [0].
    if (*end && !std::isspace(static_cast<unsigned char>(*end))) return;
    m_path.push_back(int32_t(v));
    p = end;
  }
}

std::string MultiIndex::ToString() const {
  std::string s;
  for (size_t i = 0; i < m_path.size(); ++i) {
    if (i) s.push_back(' ');
    s += std::to_string(m_path[i]);
  }
  return s;
}

}  // namespace QV
