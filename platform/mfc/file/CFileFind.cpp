/*
 * Takes a snapshot of a folder's matching entries and lets the caller step through it. FindFile
 * splits the pattern, reads the whole folder, sorts the matches and leaves m_index at -1;
 * FindNextFile must then be called before the getters have an entry to describe. Files added or
 * removed later do not change the list.
 */
#include "platform/mfc/file/CFileFind.h"

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include "platform/win/fs/LastError.h"
#include "platform/win/fs/NativePath.h"

IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace {
bool Matches(const std::string& pattern, const std::string& name) {
  if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
  // A trailing ".*" also matches a name without an extension.
  if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0)
    return ::fnmatch(pattern.substr(0, pattern.size() - 2).c_str(), name.c_str(), FNM_CASEFOLD) == 0;
  return false;
}
std::string Join(const std::string& folder, const std::string& name) {
  // The folder must not be empty, because back() needs a last character.
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}
}  // namespace

CFileFind::CFileFind() = default;
CFileFind::~CFileFind() = default;

BOOL CFileFind::FindFile(const char* pattern, DWORD) {
  Close();
  std::string p = pattern && *pattern ? pattern : "*.*";
  size_t sep = p.find_last_of("\\/");
  std::string folder = sep == std::string::npos ? std::string() : p.substr(0, sep + 1);
  std::string name = sep == std::string::npos ? p : p.substr(sep + 1);
  m_folder = folder.empty() ? std::string(".") : QV::ToNativePath(folder);
  // The length test keeps the root folder "/" intact.
  if (m_folder.size() > 1 && m_folder.back() == '/') m_folder.pop_back();
  DIR* dir = ::opendir(m_folder.c_str());
  if (!dir) {
    QV::SetLastErrorFromErrno(errno == ENOENT ? ENOTDIR : errno);
    return FALSE;
  }
  while (dirent* e = ::readdir(dir)) {
    std::string entry = e->d_name;
    if (!Matches(name, entry)) continue;
    struct stat st;
    std::string full = Join(m_folder, entry);
    // Here stat follows links, so a link to a folder counts as a directory; an entry that cannot
    // be examined does not.
    bool isDir = ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    m_entries.push_back({entry, isDir});
  }
  ::closedir(dir);
  // The order in which readdir delivers entries is unspecified.
  std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  if (m_entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  // With three entries the calls answer TRUE, TRUE, FALSE, and the third still moves to the last
  // entry. Further calls answer FALSE and stay there, so callers must handle the entry after a
  // FALSE too.
  if (m_index + 1 >= int(m_entries.size())) return FALSE;
  ++m_index;
  return m_index + 1 < int(m_entries.size()) ? TRUE : FALSE;
}

void CFileFind::Close() {
  m_entries.clear();
  m_folder.clear();
  m_index = -1;
}

const CFileFind::Entry* CFileFind::Current() const {
  // Null before the first step; the getters then answer an empty string or FALSE.
  return m_index >= 0 && m_index < int(m_entries.size()) ? &m_entries[size_t(m_index)] : nullptr;
}

CString CFileFind::GetFileName() const {
  const Entry* e = Current();
  return e ? CString(e->name.c_str()) : CString();
}

CString CFileFind::GetFilePath() const {
  const Entry* e = Current();
  return e ? CString(QV::ToReturnedPath(Join(m_folder, e->name)).c_str()) : CString();
}

BOOL CFileFind::IsDots() const {
  const Entry* e = Current();
  return e && (e->name == "." || e->name == "..");
}

BOOL CFileFind::IsDirectory() const {
  const Entry* e = Current();
  return e && e->directory;
}
