/*
 * Keeps device contexts and fonts as plain objects whose addresses serve as handles. Functions
 * that take a handle look it up in the maps under the mutex before using it, so a stale or foreign
 * handle is refused without being dereferenced. A context only points at its font and doesn't own
 * it, which is why DeleteObject checks the contexts before it frees one.
 */
#include "platform/win/gdi/Gdi.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace {
struct Font : QV::HfontTag {
  LOGFONTA description;
};
struct Context : QV::HdcTag {
  HFONT font;
};

Font MakeStock() {
  Font f{};
  f.description.lfHeight = 16;
  // The font starts zeroed and at most LF_FACESIZE - 1 characters are copied, so the name stays
  // terminated.
  std::strncpy(f.description.lfFaceName, "DejaVu Sans", LF_FACESIZE - 1);
  return f;
}

std::mutex g_mutex;
// It lives outside g_fonts, so DeleteObject doesn't find it and can't free it.
Font g_stock = MakeStock();
// Live objects by handle; the containers own them.
std::unordered_map<HGDIOBJ, std::unique_ptr<Font>> g_fonts;
std::unordered_map<HDC, std::unique_ptr<Context>> g_contexts;

// The font behind a handle (the stock font included), or null; the mutex is held.
Font* FindFont(HGDIOBJ object) {
  if (object == static_cast<HGDIOBJ>(&g_stock)) return &g_stock;
  auto it = g_fonts.find(object);
  return it == g_fonts.end() ? nullptr : it->second.get();
}

Context* FindContext(HDC dc) {
  auto it = g_contexts.find(dc);
  return it == g_contexts.end() ? nullptr : it->second.get();
}
}  // namespace

HDC CreateCompatibleDC(HDC) {
  auto context = std::make_unique<Context>();
  context->font = &g_stock;
  std::lock_guard<std::mutex> lock(g_mutex);
  // The handle must be read before the move, which leaves the local pointer empty.
  HDC handle = context.get();
  g_contexts.emplace(handle, std::move(context));
  return handle;
}

BOOL DeleteDC(HDC dc) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // Erasing the context also drops its hold on the selected font, which can then be deleted if no
  // other context uses it.
  return g_contexts.erase(dc) == 1 ? TRUE : FALSE;
}

HFONT CreateFontIndirectA(const LOGFONTA* description) {
  if (!description) return nullptr;
  auto font = std::make_unique<Font>();
  font->description = *description;
  // The caller's face name may fill the whole array without a terminating zero, so the copy is
  // closed here.
  font->description.lfFaceName[LF_FACESIZE - 1] = '\0';
  std::lock_guard<std::mutex> lock(g_mutex);
  HFONT handle = font.get();
  g_fonts.emplace(static_cast<HGDIOBJ>(handle), std::move(font));
  return handle;
}

// Both handles are checked before anything changes. To free a font that is in use, select another
// one first, such as the one answered here.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Context* context = FindContext(dc);
  Font* font = FindFont(object);
  if (!context || !font) return nullptr;
  HFONT previous = context->font;
  context->font = font;
  return previous;
}

BOOL DeleteObject(HGDIOBJ object) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto it = g_fonts.find(object);
  if (it == g_fonts.end()) return FALSE;
  // Freeing a selected font would leave that context with a dangling pointer.
  for (const auto& entry : g_contexts) {
    if (entry.second->font == it->second.get()) return FALSE;
  }
  g_fonts.erase(it);
  return TRUE;
}

namespace QV {
// No lock is needed: the address of the stock font doesn't change.
HFONT StockFont() { return &g_stock; }

bool FontDescription(HGDIOBJ font, LOGFONTA* out) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Font* f = FindFont(font);
  if (!f || !out) return false;
  *out = f->description;
  return true;
}

HFONT SelectedFont(HDC dc) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Context* context = FindContext(dc);
  return context ? context->font : nullptr;
}
}  // namespace QV
