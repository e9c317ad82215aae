#pragma once
// What an OCCT error raised by a call says.
#include <functional>
#include <string>

namespace qvtest {

// The message of the OCCT error of class E that call raises; empty when it raises none.
template <class E>
std::string RaisedMessage(const std::function<void()>& call) {
  try {
    call();
  } catch (const E& e) {
    return e.GetMessageString();
  }
  return {};
}

}  // namespace qvtest
