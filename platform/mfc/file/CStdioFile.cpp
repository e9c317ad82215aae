/*
 * Puts a C stream on top of the descriptor that the base class opens, adding buffering and
 * line-wise text access. Open gets the descriptor from OpenDescriptor and wraps it with fdopen;
 * from then on m_pStream owns it, and m_fd is only a copy for the inherited calls that need one.
 * Both are set and cleared together. Stream failures go through Raise, which sets the last error
 * and throws.
 */
#include "platform/mfc/file/CStdioFile.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

#include "platform/win/fs/FailureInjection.h"
#include "platform/win/fs/LastError.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() = default;

CStdioFile::CStdioFile(const char* path, UINT flags) {
  CFileException error;
  if (!Open(path, flags, &error)) throw new CFileException(error.m_cause, error.m_lOsError, path);
}

// Runs before the base destructor and leaves m_fd at -1, so the descriptor that fclose has closed
// is not closed again.
CStdioFile::~CStdioFile() { Abort(); }

void CStdioFile::Raise(int err) const {
  // An err of 0 keeps the last error as it stands.
  if (err) QV::SetLastErrorFromErrno(err);
  ThrowLastError();
}

BOOL CStdioFile::Open(const char* path, UINT flags, CFileException* error) {
  Abort();
  int access = flags & 3;
  bool create = (flags & (modeCreate | modeCreateNew)) != 0;
  // Examples: modeWrite alone gives "a", modeCreate with modeWrite gives "w", and adding
  // modeNoTruncate to that gives "a" again.
  bool append = ((flags & modeCreate) && (flags & modeNoTruncate)) || (!create && access == modeWrite);
  const char* mode;
  if (access == modeRead)
    mode = "r";
  else if (append)
    mode = access == modeReadWrite ? "a+" : "a";
  else if (create)
    mode = access == modeReadWrite ? "w+" : "w";
  else
    mode = "r+";
  int fd = OpenDescriptor(path, flags, append, error);
  if (fd < 0) return FALSE;
  FILE* stream = ::fdopen(fd, mode);
  if (!stream) {
    // Saved first, because close may change errno.
    int err = errno;
    ::close(fd);
    QV::SetLastErrorFromErrno(err);
    if (error) {
      error->m_cause = QV::FileExceptionCause(GetLastError());
      error->m_lOsError = static_cast<LONG>(GetLastError());
      error->m_strFileName = path;
    }
    return FALSE;
  }
  m_pStream = stream;
  m_fd = fd;
  m_path = path;
  m_openFlags = flags;
  return TRUE;
}

void CStdioFile::Close() {
  if (!m_pStream) return;
  FILE* stream = m_pStream;
  // Cleared before fclose, since the stream is gone even when fclose fails and must not be used
  // again.
  m_pStream = nullptr;
  m_fd = -1;
  if (std::fclose(stream) != 0) Raise(errno);
}

void CStdioFile::Abort() {
  if (!m_pStream) return;
  // Buffered text is still written out here; only a failure goes unreported.
  std::fclose(m_pStream);
  m_pStream = nullptr;
  m_fd = -1;
}

UINT CStdioFile::Read(void* buffer, UINT count) {
  if (!m_pStream) Raise(EBADF);
  size_t n = std::fread(buffer, 1, count, m_pStream);
  // A short count alone may just be the end of the file; ferror tells the two apart.
  if (n < count && std::ferror(m_pStream)) Raise(errno);
  return UINT(n);
}

void CStdioFile::Write(const void* buffer, UINT count) {
  if (!m_pStream) Raise(EBADF);
  if (std::fwrite(buffer, 1, count, m_pStream) != count) Raise(errno);
}

uint64_t CStdioFile::Seek(int64_t offset, UINT from) {
  if (!m_pStream) Raise(EBADF);
  int whence = from == end ? SEEK_END : from == current ? SEEK_CUR : SEEK_SET;
  if (::fseeko(m_pStream, offset, whence) != 0) Raise(errno);
  return GetPosition();
}

uint64_t CStdioFile::GetLength() const {
  if (!m_pStream) Raise(EBADF);
  // Text still in the stream's buffer is not yet part of the size that fstat reports.
  if (std::fflush(m_pStream) != 0) Raise(errno);
  return CFile::GetLength();
}

uint64_t CStdioFile::GetPosition() const {
  if (!m_pStream) Raise(EBADF);
  off_t at = ::ftello(m_pStream);
  if (at < 0) Raise(errno);
  return uint64_t(at);
}

void CStdioFile::Flush() {
  if (m_pStream && std::fflush(m_pStream) != 0) Raise(errno);
}

char* CStdioFile::ReadString(char* buffer, UINT max) {
  if (QV::CallMustFail("CStdioFile::ReadString")) Raise(0);
  if (!m_pStream) Raise(EBADF);
  // Two characters are the least that hold one character and the terminating zero.
  if (!buffer || max < 2) return nullptr;
  if (!std::fgets(buffer, int(max), m_pStream)) {
    if (std::ferror(m_pStream)) Raise(errno);
    return nullptr;
  }
  return buffer;
}

BOOL CStdioFile::ReadString(CString& line) {
  if (QV::CallMustFail("CStdioFile::ReadString")) Raise(0);
  if (!m_pStream) Raise(EBADF);
  std::string text;
  // An int, so that EOF stays distinct from every byte value.
  int c;
  bool any = false;
  while ((c = std::fgetc(m_pStream)) != EOF) {
    // Tells an empty line from the end of the file: "a\n\nb" yields "a", "", "b", each with TRUE,
    // and then FALSE with an empty line.
    any = true;
    if (c == '\n') break;
    text.push_back(char(c));
  }
  if (std::ferror(m_pStream)) Raise(errno);
  line = CString(text.c_str(), int(text.size()));
  return any ? TRUE : FALSE;
}

void CStdioFile::WriteString(const char* text) {
  if (!m_pStream) Raise(EBADF);
  if (!text) return;
  // No line end is added; the caller supplies it.
  if (std::fputs(text, m_pStream) == EOF) Raise(errno);
}
