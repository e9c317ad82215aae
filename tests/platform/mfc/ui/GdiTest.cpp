// Device contexts and fonts as holders of GDI handles.
#include <cstring>

#include <gtest/gtest.h>

#include "platform/mfc/ui/CGdi.h"

namespace {
// Checks who owns a GDI handle and when it may be freed. A font is made from a LOGFONT, selected
// into a memory context, and can only be deleted once another font has been selected in its place.
// Wrappers from FromHandle are shared per handle and do not own it, so the context's life ends
// with the owner's DeleteDC.
LOGFONT Description(const char* face, LONG height) {
  LOGFONT lf{};
  lf.lfHeight = height;
  // At most LF_FACESIZE - 1 characters are copied into the zeroed structure, so a longer name is
  // cut but still terminated.
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

TEST(CFont, MadeFromADescriptionAndFreedUnlessSelected) {
  CFont font;
  EXPECT_EQ(font.CreateFontIndirect(nullptr), FALSE);
  const LOGFONT lf = Description("Times New Roman", 160);
  ASSERT_EQ(font.CreateFontIndirect(&lf), TRUE);
  EXPECT_EQ(font.CreateFontIndirect(&lf), FALSE);  // holds one already
  LOGFONTA read{};
  ASSERT_TRUE(QV::FontDescription(font.m_hObject, &read));
  EXPECT_STREQ(read.lfFaceName, "Times New Roman");
  EXPECT_EQ(read.lfHeight, 160);
  EXPECT_EQ(static_cast<HFONT>(font), static_cast<HFONT>(font.m_hObject));

  CDC dc;
  ASSERT_EQ(dc.Attach(CreateCompatibleDC(nullptr)), TRUE);
  CFont* previous = dc.SelectObject(&font);
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(previous->m_hObject, static_cast<HGDIOBJ>(QV::StockFont()));
  EXPECT_EQ(CFont::FromHandle(QV::StockFont()), previous);  // one wrapper per handle

  EXPECT_EQ(font.DeleteObject(), FALSE);  // selected: GDI keeps it
  EXPECT_NE(font.m_hObject, nullptr);
  // Selecting the previous font back releases ours from the context, which is what lets the second
  // DeleteObject succeed.
  CFont* back = dc.SelectObject(previous);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_hObject, font.m_hObject);
  const HGDIOBJ handle = font.m_hObject;
  EXPECT_EQ(font.DeleteObject(), TRUE);
  EXPECT_EQ(font.m_hObject, nullptr);
  EXPECT_FALSE(QV::FontDescription(handle, &read));
  EXPECT_EQ(DeleteObject(QV::StockFont()), FALSE);
}

TEST(CDC, TemporaryWrappersShareTheContextsState) {
  CDC owner;
  const HDC handle = CreateCompatibleDC(nullptr);
  ASSERT_EQ(owner.Attach(handle), TRUE);
  CDC* temporary = CDC::FromHandle(handle);
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(CDC::FromHandle(handle), temporary);
  EXPECT_EQ(temporary->m_hDC, handle);
  EXPECT_EQ(temporary->m_hAttribDC, handle);
  EXPECT_EQ(CDC::FromHandle(nullptr), nullptr);

  CFont font;
  const LOGFONT lf = Description("Cambria", 20);
  ASSERT_EQ(font.CreateFontIndirect(&lf), TRUE);
  // Selected through the wrapper but read back through the owner's handle: the selection belongs
  // to the context, not to the C++ object.
  temporary->SelectObject(&font);
  EXPECT_EQ(QV::SelectedFont(owner.m_hDC), static_cast<HFONT>(font));
  EXPECT_EQ(owner.DeleteDC(), TRUE);  // the owner frees the context, the wrapper never does
  EXPECT_EQ(QV::SelectedFont(handle), nullptr);
  EXPECT_EQ(owner.m_hDC, nullptr);
  EXPECT_EQ(CDC().SelectObject(&font), nullptr);  // no context
}
}  // namespace
