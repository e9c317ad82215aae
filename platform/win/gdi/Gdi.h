#pragma once
// GDI device contexts and fonts without a display: a context holds the font selected into it, a
// font holds the description it was made from. Glyph outlines are not served here.
#include "platform/com/Export.h"
#include "platform/win/base/WinTypes.h"

constexpr int LF_FACESIZE = 32;

struct LOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
};
using LOGFONT = LOGFONTA;
static_assert(sizeof(LOGFONTA) == 60);

// A memory context (the reference context is ignored) holding the stock font.
QV_API HDC CreateCompatibleDC(HDC reference);
// Frees a context made by CreateCompatibleDC; FALSE for any other handle.
QV_API BOOL DeleteDC(HDC dc);
// A font holding a copy of `description`; null for a null description.
QV_API HFONT CreateFontIndirectA(const LOGFONTA* description);
inline HFONT CreateFontIndirect(const LOGFONTA* description) { return CreateFontIndirectA(description); }
// Selects the font `object` into `dc` and answers the font selected before; null, and nothing
// changed, when either handle is not a live context or font.
QV_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Frees a font. FALSE, and the font stays alive, for the stock font, for a font selected into a
// context, and for a handle that is not a live font.
QV_API BOOL DeleteObject(HGDIOBJ object);

namespace QV {
// The stock font that a new context holds ("DejaVu Sans", cell height 16).
QV_API HFONT StockFont();
// Copies the description of a live font into `out`; false for any other handle.
QV_API bool FontDescription(HGDIOBJ font, LOGFONTA* out);
// The font selected into a live context, or null.
QV_API HFONT SelectedFont(HDC dc);
}  // namespace QV
