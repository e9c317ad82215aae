/*
 * Works out where the applications keep their data and temporary files, asking Windows first and
 * falling back to fixed paths for the data folders. GetVersionFolder builds on
 * GetCommonDataFolder, and MakeTempFileName on GetTempFolder. Nothing is kept between calls; what
 * happened to the common folders comes back as bits in the caller's flags.
 */
#include "module/app/WXFolders.h"

#include "host/basis/WXString.h"
#include "module/app/WXPath.h"
#include "platform/mfc/file/CFile.h"
#include "platform/win/fs/FileSystem.h"
#include "platform/win/fs/LastError.h"
#include "platform/win/fs/ShellFolders.h"
#include "platform/win/fs/TempFiles.h"

namespace QV {
namespace {
// Bits are only added, so the caller must zero its variable before the first call.
// GetVersionFolder relies on this to collect its flags on top of those of GetCommonDataFolder.
void AddFlag(DWORD* flags, DWORD flag) {
  if (flags) *flags |= flag;
}
bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }
}  // namespace

const char* const WXFolders::kMaker = "Wexlan";

CString WXFolders::GetUserDataFolder(bool create) {
  char shell[MAX_PATH] = {0};
  CString folder;
  if (SHGetSpecialFolderPathA(nullptr, shell, CSIDL_APPDATA, FALSE) && shell[0]) {
    folder = shell;
    if (folder.GetAt(folder.GetLength() - 1) != '\\') folder += "\\";
  } else {
    char user[50];
    DWORD size = sizeof user;
    if (!GetUserNameA(user, &size)) return CString();
    folder = CString("C:\\Documents and Settings\\") + user + "\\Application Data\\";
  }
  folder += kMaker;
  if (create) WXPath::CreateFolderChain(folder);
  return folder;
}

CString WXFolders::GetCommonDataFolder(bool create, DWORD* flags) {
  char shell[MAX_PATH] = {0};
  CString folder;
  if (SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, shell) != S_OK) {
    AddFlag(flags, 4);
  } else if (CString(shell).GetLength() <= 1) {
    AddFlag(flags, 2);
  } else {
    folder = shell;
    while (!folder.IsEmpty() &&
           (folder.GetAt(folder.GetLength() - 1) == '\\' || folder.GetAt(folder.GetLength() - 1) == '/'))
      folder = folder.Left(folder.GetLength() - 1);
    folder += "\\";
  }
  if (folder.IsEmpty()) folder = "C:\\Documents and Settings\\All Users\\Application Data\\";
  folder += kMaker;
  if (create && !Exists(folder)) AddFlag(flags, WXPath::CreateFolderChain(folder) ? 8 : 16);
  return folder;
}

CString WXFolders::GetVersionFolder(bool create, DWORD* flags) {
  CString common = GetCommonDataFolder(create, flags);
  CString folder;
  folder.Format("%s\\%d.%d", static_cast<const char*>(common), 7, 5);
  if (create && !Exists(folder)) {
    AddFlag(flags, 32);
    if (GetFileAttributesA(common) == FILE_ATTRIBUTE_DIRECTORY) {
      if (!CreateDirectoryA(folder, nullptr)) AddFlag(flags, 64);
    } else {
      AddFlag(flags, 128);
    }
  }
  return folder;
}

CString WXFolders::GetTempFolder() {
  char buffer[MAX_PATH];
  DWORD n = GetTempPathA(sizeof buffer, buffer);
  // When the buffer is too small the call returns the size it needs and no usable text, so a count
  // at or above the buffer size is a failure too.
  if (n == 0 || n >= sizeof buffer) return CString();
  return buffer;
}

CString WXFolders::MakeTempFileName(bool create, const char* extension) {
  CString folder = GetTempFolder();
  if (folder.IsEmpty()) return CString();
  CString path = folder + "qvk" + WXString::GetUniqueStringGuid().c_str();
  if (extension && *extension)
    path += CString(extension[0] == '.' ? "" : ".") + extension;
  else
    path += ".tmp";
  if (create) {
    CFile file;
    if (!file.Open(path, CFile::modeCreateNew | CFile::modeReadWrite)) return CString();
    // Closes the file without raising; the empty file stays on disk and keeps the name taken.
    file.Abort();
  }
  return path;
}

CString WXFolders::GetLastErrorText() {
  // Read before anything else, since a later system call could overwrite the thread's error code.
  DWORD code = GetLastError();
  if (code == 0) return CString();
  char buffer[512];
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, buffer,
                           sizeof buffer, nullptr);
  CString text(buffer, int(n));
  // System messages end with a line break. A code without a text gives n = 0, and the loop does
  // not run.
  while (!text.IsEmpty() && (text.GetAt(text.GetLength() - 1) == '\n' || text.GetAt(text.GetLength() - 1) == '\r'))
    text = text.Left(text.GetLength() - 1);
  return text;
}

}  // namespace QV
