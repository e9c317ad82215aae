#pragma once
// Device contexts and fonts over the GDI objects (platform/win/gdi). A wrapper made with
// FromHandle is temporary: it never frees its handle and stays valid for the process, and each
// handle has one such wrapper.
#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/Gdi.h"

class QV_API CFont : public CObject {
  DECLARE_DYNAMIC(CFont)
 public:
  CFont();
  // Frees the font it made (unless it is still selected into a context, as GDI refuses then).
  ~CFont() override;

  // Makes a font from `description`; FALSE when this object holds one already or for null.
  BOOL CreateFontIndirect(const LOGFONT* description);
  // Frees the font: TRUE, and m_hObject is cleared. FALSE when GDI refuses (see DeleteObject).
  BOOL DeleteObject();
  // Takes `font` (FALSE when this object holds one already or for null).
  BOOL Attach(HGDIOBJ font);
  // Releases the handle without freeing it.
  HGDIOBJ Detach();
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }

  static CFont* FromHandle(HFONT font);

  HGDIOBJ m_hObject;
};

class QV_API CDC : public CObject {
  DECLARE_DYNAMIC(CDC)
 public:
  CDC();
  // Frees the context it holds.
  ~CDC() override;

  // Takes `dc` (FALSE when this object holds one already or for null).
  BOOL Attach(HDC dc);
  // Releases the context without freeing it.
  HDC Detach();
  // Frees the context: TRUE; FALSE without one.
  BOOL DeleteDC();
  // Selects `font` and answers the font selected before as a temporary wrapper; null, and nothing
  // changed, without a context or for a null font.
  CFont* SelectObject(CFont* font);

  static CDC* FromHandle(HDC dc);

  HDC m_hDC;
  HDC m_hAttribDC;  // the same context
};
