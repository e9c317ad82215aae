/*
 * Moves typed values between memory and a file through one buffer that serves a single direction,
 * fixed by the mode. The << operators hand integers, or the bit patterns of floating-point values,
 * to Put and on to Write; the >> operators go through Take to Read. When storing, m_at counts the
 * bytes waiting to be written; when loading, the unread bytes lie between m_at and m_end. Call
 * Close while the file is still open, since the destructor swallows a failing write.
 */
#include "platform/mfc/file/CArchive.h"

#include <algorithm>
#include <cstring>

// The caller's own buffer is ignored. Sizes under 16 become 16, so Write always has room to make
// progress after a Flush.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*)
    : m_file(file), m_mode(mode), m_buffer(size_t(bufferSize < 16 ? 16 : bufferSize)) {}

CArchive::~CArchive() {
  if (m_file && IsStoring() && !(m_mode & bNoFlushOnDelete)) {
    // An exception leaving a destructor would end the program, so it is caught and deleted here.
    try {
      Flush();
    } catch (CException* e) {
      e->Delete();
    }
  }
}

UINT CArchive::Read(void* buffer, UINT count) {
  if (!m_file || IsStoring()) throw new CArchiveException(CArchiveException::writeOnly);
  UINT done = 0;
  BYTE* out = static_cast<BYTE*>(buffer);
  while (done < count) {
    if (m_at == m_end) {
      m_at = 0;
      m_end = m_file->Read(m_buffer.data(), UINT(m_buffer.size()));
      if (m_end == 0) break;
    }
    size_t n = std::min<size_t>(count - done, m_end - m_at);
    std::memcpy(out + done, m_buffer.data() + m_at, n);
    m_at += n;
    done += UINT(n);
  }
  return done;
}

void CArchive::Write(const void* buffer, UINT count) {
  if (!m_file || IsLoading()) throw new CArchiveException(CArchiveException::readOnly);
  const BYTE* in = static_cast<const BYTE*>(buffer);
  UINT done = 0;
  while (done < count) {
    if (m_at == m_buffer.size()) Flush();
    size_t n = std::min<size_t>(count - done, m_buffer.size() - m_at);
    std::memcpy(m_buffer.data() + m_at, in + done, n);
    m_at += n;
    done += UINT(n);
  }
}

void CArchive::Flush() {
  if (!m_file || IsLoading() || m_at == 0) return;
  size_t n = m_at;
  // Reset before writing: bytes whose write throws are dropped, not written again by a later Flush
  // or the destructor.
  m_at = 0;
  m_file->Write(m_buffer.data(), UINT(n));
}

void CArchive::Close() {
  if (m_file && IsStoring()) Flush();
  m_file = nullptr;
}

void CArchive::Abort() { m_file = nullptr; }

void CArchive::Put(uint64_t value, int bytes) {
  BYTE b[8];
  // Lowest byte first whatever the host's order: 0x1234 in 2 bytes goes out as 34 12. The count
  // must not exceed 8.
  for (int i = 0; i < bytes; ++i) b[i] = BYTE(value >> (8 * i));
  Write(b, UINT(bytes));
}

uint64_t CArchive::Take(int bytes) {
  BYTE b[8];
  if (Read(b, UINT(bytes)) != UINT(bytes))
    throw new CArchiveException(CArchiveException::endOfFile,
                                m_file ? static_cast<const char*>(m_file->GetFilePath()) : nullptr);
  uint64_t v = 0;
  // Rebuilt from the highest byte down: 34 12 gives 0x12, then 0x1234.
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[i];
  return v;
}

CArchive& CArchive::operator<<(BYTE v) {
  Put(v, 1);
  return *this;
}
CArchive& CArchive::operator<<(WORD v) {
  Put(v, 2);
  return *this;
}
CArchive& CArchive::operator<<(int v) {
  Put(uint32_t(v), 4);
  return *this;
}
CArchive& CArchive::operator<<(DWORD v) {
  Put(v, 4);
  return *this;
}
CArchive& CArchive::operator<<(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  Put(bits, 4);
  return *this;
}
CArchive& CArchive::operator<<(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  Put(bits, 8);
  return *this;
}

CArchive& CArchive::operator>>(BYTE& v) {
  v = BYTE(Take(1));
  return *this;
}
CArchive& CArchive::operator>>(WORD& v) {
  v = WORD(Take(2));
  return *this;
}
CArchive& CArchive::operator>>(int& v) {
  v = int32_t(uint32_t(Take(4)));
  return *this;
}
CArchive& CArchive::operator>>(DWORD& v) {
  v = DWORD(Take(4));
  return *this;
}
CArchive& CArchive::operator>>(float& v) {
  uint32_t bits = uint32_t(Take(4));
  std::memcpy(&v, &bits, 4);
  return *this;
}
CArchive& CArchive::operator>>(double& v) {
  uint64_t bits = Take(8);
  std::memcpy(&v, &bits, 8);
  return *this;
}
