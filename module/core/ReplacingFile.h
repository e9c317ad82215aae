#pragma once
// A file that a user names, written so that a file already there survives a failed write: the
// writer writes a new file of a unique name in the target's folder, made exclusively (never an
// existing file or a link), which replaces the target in one step only once the writer succeeded.
//
//   ReplacingFile file(target);
//   if (file.IsOpen() && writer.Write(file.Path())) ok = file.Commit();   // a writer of paths
//   if (file.Write(bytes)) ok = file.Commit();                            // bytes made beforehand
//   // otherwise the destructor removes the new file and the target stays as it was
#include <string>

#include "platform/com/Export.h"

namespace QV {

class QV_API ReplacingFile {
 public:
  // Makes the new, empty file beside `target` (either path form); IsOpen tells whether it could.
  explicit ReplacingFile(const char* target);
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  // Removes the new file unless Commit put it in place.
  ~ReplacingFile();

  bool IsOpen() const { return !m_fresh.empty(); }
  // The new file in drive form, for the writer.
  const std::string& Path() const { return m_fresh; }
  // Writes the bytes into the new file (a regular file, never reached through a link). False
  // when there is no new file or the bytes cannot all be written.
  bool Write(const std::string& bytes);
  // The new file replaces the target, with the target's permissions when it existed (otherwise
  // the ones a new file gets). False when there is no new file or it cannot be put in place; the
  // new file is then removed.
  bool Commit();

 private:
  std::string m_target;  // native
  std::string m_fresh;   // drive form; "" when none
};

}  // namespace QV
