/*
 * Issues stamps from an atomic counter; pre-increment makes the first one 1, which keeps 0 for
 * never modified.
 */
#include "host/basis/ModifiableMin.h"

#include <atomic>

namespace QV {
namespace {
std::atomic<uint64_t> g_stamp{0};
}

uint64_t ModifiableMin::NewStamp() { return ++g_stamp; }
void ModifiableMin::SetModifiedNow() { m_timeModified = NewStamp(); }

}  // namespace QV
