/*
 * Wraps GDI fonts and device contexts in objects that own a handle: Attach or CreateFontIndirect
 * takes one, Detach gives it up, and the destructor frees what is still held. FromHandle instead
 * looks up a shared wrapper in a process-wide table, with a separate table for each wrapper type.
 * CDC::SelectObject joins the two, as it answers the previously selected font through that table.
 */
#include "platform/mfc/ui/CGdi.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace {
// One temporary wrapper per handle. The wrappers are detached before they are freed at exit, so
// that they never free a handle that they do not own.
template <class W, class H>
W* TemporaryWrapper(H handle) {
  struct Detaching {
    void operator()(W* w) const {
      w->Detach();
      delete w;
    }
  };
  static std::mutex mutex;
  static std::unordered_map<H, std::unique_ptr<W, Detaching>> wrappers;
  if (!handle) return nullptr;
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = wrappers[handle];
  // The table owns the wrapper and hands the same object to later calls with this handle, so
  // callers must not delete it.
  if (!slot) {
    slot.reset(new W);
    slot->Attach(handle);
  }
  return slot.get();
}
}  // namespace

IMPLEMENT_DYNAMIC(CFont, CObject)
IMPLEMENT_DYNAMIC(CDC, CObject)

CFont::CFont() : m_hObject(nullptr) {}

CFont::~CFont() {
  if (m_hObject) ::DeleteObject(m_hObject);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* description) {
  if (m_hObject || !description) return FALSE;
  m_hObject = ::CreateFontIndirectA(description);
  return m_hObject ? TRUE : FALSE;
}

BOOL CFont::DeleteObject() {
  // The handle is kept when GDI refuses, so the call can be repeated once the font is no longer
  // selected.
  if (!m_hObject || !::DeleteObject(m_hObject)) return FALSE;
  m_hObject = nullptr;
  return TRUE;
}

HGDIOBJ CFont::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = nullptr;
  return h;
}

BOOL CFont::Attach(HGDIOBJ font) {
  if (m_hObject || !font) return FALSE;
  m_hObject = font;
  return TRUE;
}

CFont* CFont::FromHandle(HFONT font) { return TemporaryWrapper<CFont, HGDIOBJ>(font); }

CDC::CDC() : m_hDC(nullptr), m_hAttribDC(nullptr) {}

CDC::~CDC() { DeleteDC(); }

BOOL CDC::Attach(HDC dc) {
  if (m_hDC || !dc) return FALSE;
  m_hDC = m_hAttribDC = dc;
  return TRUE;
}

HDC CDC::Detach() {
  HDC h = m_hDC;
  m_hDC = m_hAttribDC = nullptr;
  return h;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  // Detach clears both members before the context is freed, so the destructor finds nothing to
  // free a second time.
  return ::DeleteDC(Detach());
}

CFont* CDC::SelectObject(CFont* font) {
  if (!m_hDC || !font || !font->m_hObject) return nullptr;
  HGDIOBJ previous = ::SelectObject(m_hDC, font->m_hObject);
  return CFont::FromHandle(static_cast<HFONT>(previous));
}

CDC* CDC::FromHandle(HDC dc) { return TemporaryWrapper<CDC, HDC>(dc); }
