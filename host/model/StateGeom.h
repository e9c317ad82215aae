#pragma once
// The host's global state: the stack of user-facing error messages, the core settings and the
// default tessellation deviation. Errors are only recorded; nothing is ever shown.
#include <string>
#include <vector>

#include "host/model/StateGeomDbg.h"
#include "platform/com/Export.h"

namespace QV {
class Dictionary;

struct StateError {
  std::string text;
  bool flag1 = false;
  bool flag2 = false;
};

class QV_API StateGeom {
 public:
  StateGeom() = default;
  StateGeom(const StateGeom&) = delete;
  StateGeom& operator=(const StateGeom&) = delete;
  ~StateGeom();

  void ClearErrors() { m_errors.clear(); }
  // The message stays until the next ClearErrors; it also becomes the host's last error text.
  void PushError(const char* text, bool flag1, bool flag2);

  int GetErrorCount() const { return int(m_errors.size()); }
  const StateError& GetError(int i) const { return m_errors.at(size_t(i)); }
  // The most recent message; an empty one when the stack is empty.
  StateError GetLastError() const;

  // The core settings; null until made with `create`.
  Dictionary* GetCoreContext(bool create);
  // Drops the core settings, so that the next GetCoreContext(false) answers null again.
  void ClearCoreContext();

  // Default chord deviation for meshing a geometry of the given size: size / 1000, at least 1e-6.
  double GetParametricToMeshDeviation(double size) const;

  StateGeomDbg& Dbg() { return m_dbg; }

 private:
  std::vector<StateError> m_errors;
  Dictionary* m_core = nullptr;
  StateGeomDbg m_dbg;
};

QV_API extern StateGeom theState;

}  // namespace QV
