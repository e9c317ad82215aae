#pragma once
// Lists the entries of one folder that match a name with "*" and "?" wildcards, in name order and
// case-insensitively, as on Windows ("*.*" matches every name, "." and ".." included). FindFile
// places the search before the first entry; each FindNextFile steps to the next one and answers
// FALSE when that entry is the last, which stays readable.
#include <string>
#include <vector>

#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"
#include "platform/mfc/core/CString.h"

class QV_API CFileFind : public CObject {
  DECLARE_DYNAMIC(CFileFind)
 public:
  CFileFind();
  ~CFileFind() override;

  // `pattern` is a folder, a separator and a wildcard name ("*.*" when null). FALSE (last error
  // set) when nothing matches or the folder cannot be read.
  virtual BOOL FindFile(const char* pattern = nullptr, DWORD unused = 0);
  virtual BOOL FindNextFile();
  void Close();

  // The current entry: its name, and its full path in drive form.
  CString GetFileName() const;
  CString GetFilePath() const;
  BOOL IsDots() const;
  BOOL IsDirectory() const;

 private:
  struct Entry {
    std::string name;
    bool directory;
  };
  const Entry* Current() const;

  std::string m_folder;  // native
  std::vector<Entry> m_entries;
  int m_index = -1;
};
