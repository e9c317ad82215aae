#pragma once
// Debugger output. Texts go to one replaceable sink: stderr unless a sink is set (tests capture
// the texts with QV::DebugOutputCapture).
#include <functional>

#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

// Passes `text` to the sink as given; a null text is ignored.
QV_API void WINAPI OutputDebugStringA(const char* text);

namespace QV {

using DebugOutputSink = std::function<void(const char* text)>;

// Replaces the sink and answers the previous one. An empty sink restores stderr.
QV_API DebugOutputSink SetDebugOutputSink(DebugOutputSink sink);

}  // namespace QV
