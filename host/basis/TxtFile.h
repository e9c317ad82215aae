#pragma once
// The host's text-file helpers.
#include "platform/com/Export.h"

namespace QV {

class QV_API TxtFile {
 public:
  // Makes a regular file end with a line break: "\n" is appended when the file is not empty and
  // its last byte is not '\n'. An empty file is left alone. Whether the path names a regular
  // file; a missing path, a folder, a device or a link (never written through) is left alone and
  // answers false. A file that cannot be written to answers true and stays as it is.
  static bool CheckAddNewLineEndFile(const char* path);
};

}  // namespace QV
