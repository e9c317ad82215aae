/*
 * Both accessors share one atomic value, so threads may read and write concurrently.
 */
#include "host/basis/StateBaseLib.h"

#include <atomic>

namespace QV {
namespace {
std::atomic<unsigned> g_precision{6};
}
void StateBaseLib::SetPrecision(unsigned precision) { g_precision = precision; }
unsigned StateBaseLib::GetPrecision() { return g_precision; }
}  // namespace QV
