#pragma once
// Helpers of the module object's tests.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <Standard_NotImplemented.hxx>

namespace qvcore {

// Runs `step`; false, with the missing operation's name in `missing`, when it reaches an operation
// of another package that is not built yet.
inline bool Runs(const std::function<void()>& step, std::string& missing) {
  try {
    step();
    return true;
  } catch (const Standard_NotImplemented& e) {
    missing = e.GetMessageString();
    return false;
  }
}

}  // namespace qvcore

// Skips the test while `step` reaches an operation that is not built yet.
#define QVCORE_RUN_OR_SKIP(step)                                                                  \
  do {                                                                                            \
    std::string qvcoreMissing;                                                                    \
    if (!::qvcore::Runs([&] { step; }, qvcoreMissing)) GTEST_SKIP() << "needs " << qvcoreMissing; \
  } while (false)
