#pragma once
// A buffered binary stream over a CFile, little-endian. A value that cannot be read whole throws
// CArchiveException*(endOfFile); Read answers the count it could read. There are deliberately no
// `long` operators: a 64-bit `long` would change the width of a stored field.
#include <cstdint>
#include <vector>

#include "platform/com/Export.h"
#include "platform/mfc/core/CArchiveException.h"
#include "platform/mfc/file/CFile.h"

class QV_API CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  // A storing archive that was not closed writes what it holds, without raising.
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_mode & load) != 0; }
  BOOL IsStoring() const { return (m_mode & load) == 0; }
  CFile* GetFile() const { return m_file; }

  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  // Writes the buffered bytes to the file.
  void Flush();
  // Flushes a storing archive and detaches the file (which stays open).
  void Close();
  // Detaches the file without writing.
  void Abort();

  CArchive& operator<<(BYTE v);
  CArchive& operator<<(WORD v);
  CArchive& operator<<(int v);
  CArchive& operator<<(DWORD v);
  CArchive& operator<<(float v);
  CArchive& operator<<(double v);
  CArchive& operator>>(BYTE& v);
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(int& v);
  CArchive& operator>>(DWORD& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(double& v);

 private:
  void Put(uint64_t value, int bytes);
  uint64_t Take(int bytes);

  CFile* m_file;
  UINT m_mode;
  std::vector<BYTE> m_buffer;
  size_t m_at = 0;   // next byte to read or write
  size_t m_end = 0;  // end of the bytes read into the buffer
};
