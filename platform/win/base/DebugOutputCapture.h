#pragma once
// Captures the debugger output while it lives: each text written, in order. The sink that was set
// before is restored on destruction. Captures may nest; the innermost one receives the texts.
#include <string>
#include <vector>

#include "platform/com/Export.h"
#include "platform/win/base/DebugOutput.h"

namespace QV {

class QV_API DebugOutputCapture {
 public:
  DebugOutputCapture();
  ~DebugOutputCapture();
  DebugOutputCapture(const DebugOutputCapture&) = delete;
  DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;

  // Every text joined, in order.
  std::string Text() const;
  // One entry per OutputDebugStringA call.
  const std::vector<std::string>& Messages() const { return m_messages; }
  void Clear() { m_messages.clear(); }

 private:
  std::vector<std::string> m_messages;
  DebugOutputSink m_previous;
};

}  // namespace QV
