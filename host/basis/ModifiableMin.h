#pragma once
// Modification stamps. A stamp is not a clock time but a value of one process-wide counter that
// every SetModifiedNow and every Updatable::SetUpdatedNow advances, so two successive changes
// always have different, ordered stamps. 0 means never modified.
#include <cstdint>

#include "platform/com/Export.h"

namespace QV {

class QV_API ModifiableMin {
 public:
  ModifiableMin() = default;
  ModifiableMin(const ModifiableMin&) = default;
  ModifiableMin& operator=(const ModifiableMin&) = default;

  // Takes a new stamp.
  virtual void SetModifiedNow();
  uint64_t GetTimeModified() const { return m_timeModified; }
  // Keeps the later of the own stamp and t.
  void UpdateModified(uint64_t t) {
    if (t > m_timeModified) m_timeModified = t;
  }
  void UpdateModified(const ModifiableMin& other) { UpdateModified(other.GetTimeModified()); }

  // The next value of the process-wide stamp counter.
  static uint64_t NewStamp();

 private:
  uint64_t m_timeModified = 0;
};

}  // namespace QV
