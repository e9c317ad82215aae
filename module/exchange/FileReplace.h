#pragma once
// Writing a file that a user names so that an existing file survives a failed write.
#include <functional>
#include <string>

#include "platform/com/Export.h"

namespace QV {

// `write` receives the native path of a new, empty file of a unique name in the target's folder,
// made exclusively (never an existing file or a link), and answers whether it wrote it. On true
// the new file takes the target's place in one step, with the permissions of the file it replaces
// (or, for a new target, those a newly created file gets); on false, or when `write` throws, the
// new file is removed and the target is as it was. The answer: whether the target now holds what
// `write` wrote (false also when the new file cannot be made or cannot take the target's place).
QV_API bool WriteReplacing(const std::string& target, const std::function<bool(const std::string& path)>& write);

}  // namespace QV
