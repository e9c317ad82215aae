#pragma once
// A sub-shape path: the child numbers from a root node down to a sub-node. Ordered
// lexicographically, a path before its extensions ([0] < [0 0] < [0 1] < [1]). The text form is
// the numbers in decimal separated by single blanks ("0 1"; the empty path is "").
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/Export.h"

namespace QV {

class QV_API MultiIndex {
 public:
  MultiIndex() = default;
  // Parses the text form; any run of blanks separates numbers. Reading stops at the first piece
  // that is not a decimal integer.
  explicit MultiIndex(const char* text);

  std::string ToString() const;
  void Append(int32_t i) { m_path.push_back(i); }
  int GetLength() const { return int(m_path.size()); }
  int32_t operator[](int i) const { return m_path[size_t(i)]; }
  int32_t& operator[](int i) { return m_path[size_t(i)]; }

  bool operator<(const MultiIndex& o) const { return m_path < o.m_path; }
  bool operator==(const MultiIndex& o) const { return m_path == o.m_path; }
  bool operator!=(const MultiIndex& o) const { return m_path != o.m_path; }

 private:
  std::vector<int32_t> m_path;
};

}  // namespace QV
