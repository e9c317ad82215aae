#pragma once
// The update stamp of a result that depends on a modifiable object: out of date before its first
// update and whenever the bound object was modified after the last update.
#include <cstdint>

#include "host/basis/ModifiableMin.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API Updatable {
 public:
  explicit Updatable(const ModifiableMin* bound = nullptr) : m_bound(bound) {}
  // A copy must say what it is bound to: an object bound to its own stamp binds the copy to the
  // copy's stamp, not to the source's.
  Updatable(const Updatable&) = delete;
  Updatable(const Updatable& other, const ModifiableMin* bound) : m_bound(bound), m_timeUpdated(other.m_timeUpdated) {}
  // Copies the update stamp; the binding stays.
  Updatable& operator=(const Updatable& other) {
    m_timeUpdated = other.m_timeUpdated;
    return *this;
  }

  void Bind(const ModifiableMin* bound) { m_bound = bound; }
  const ModifiableMin* GetBound() const { return m_bound; }

  // Takes a new stamp from the process-wide counter.
  void SetUpdatedNow() { m_timeUpdated = ModifiableMin::NewStamp(); }
  uint64_t GetTimeUpdated() const { return m_timeUpdated; }
  bool IsOutOfDate() const { return m_timeUpdated == 0 || (m_bound && m_timeUpdated < m_bound->GetTimeModified()); }
  bool IsUpToDate() const { return !IsOutOfDate(); }

 private:
  const ModifiableMin* m_bound;
  uint64_t m_timeUpdated = 0;
};

using UpdatableBasic = Updatable;

}  // namespace QV
