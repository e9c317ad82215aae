#pragma once
// The host's last error text: the last message pushed to the error state in this thread.
#include <string>

#include "platform/com/Export.h"

namespace QV {
// Called by the error state for every message it pushes; null clears the text.
QV_API void SetLastErrorText(const char* text);
// The last error text of this thread, "" when none.
QV_API std::string wxGetErrorMessage();
}  // namespace QV
