/*
 * Records debugger texts through a sink that appends to this object.
 */
#include "platform/win/base/DebugOutputCapture.h"

#include <utility>

namespace QV {

DebugOutputCapture::DebugOutputCapture()
    : m_previous(SetDebugOutputSink([this](const char* text) { m_messages.emplace_back(text); })) {}

// Nested captures must end in reverse order, since each one puts back the sink it found.
DebugOutputCapture::~DebugOutputCapture() { SetDebugOutputSink(std::move(m_previous)); }

std::string DebugOutputCapture::Text() const {
  std::string text;
  for (const std::string& m : m_messages) text += m;
  return text;
}

}  // namespace QV
