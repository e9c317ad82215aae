#pragma once
// A buffered text file. Lines end with "\n" and are read and written unchanged (no CR LF
// translation). Opening follows the C run-time's modes: modeCreate truncates ("w"), modeCreate
// with modeNoTruncate appends ("a"), modeWrite without modeCreate appends to an existing file
// ("a"), modeReadWrite without modeCreate reads and writes an existing file ("r+").
#include <cstdio>

#include "platform/com/Export.h"
#include "platform/mfc/file/CFile.h"

class QV_API CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)
 public:
  CStdioFile();
  // Opens at once; a failure throws CFileException*.
  CStdioFile(const char* path, UINT flags);
  ~CStdioFile() override;

  BOOL Open(const char* path, UINT flags, CFileException* error = nullptr) override;
  void Close() override;
  void Abort() override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  uint64_t Seek(int64_t offset, UINT from) override;
  uint64_t GetLength() const override;
  uint64_t GetPosition() const override;
  void Flush() override;

  // At most max - 1 characters up to and including the next "\n" (kept), as fgets; null at the
  // end of the file. Throws CFileException* on failure.
  virtual char* ReadString(char* buffer, UINT max);
  // The next line without its "\n"; FALSE at the end of the file. Throws CFileException*.
  virtual BOOL ReadString(CString& line);
  // Throws CFileException* on failure.
  virtual void WriteString(const char* text);

 protected:
  FILE* m_pStream = nullptr;

 private:
  [[noreturn]] void Raise(int err) const;
};
