// Fake window handles, their destruction, and message maps.
#include <gtest/gtest.h>

#include "platform/mfc/ui/COleControl.h"
#include "platform/mfc/ui/CWnd.h"

namespace {
// Follows window handles from QV::GiveWindowHandle to their end by DestroyWindow or by the
// object's destructor, then walks the message maps. A handle is live while its window exists and
// its value does not come back afterwards, so stale copies can be tested with IsWindow. Each map
// links to its base's map through pfnGetBaseMap until a null link ends the chain.
TEST(CWnd, HandlesAreLiveUntilTheWindowIsDestroyed) {
  CWnd a, b;
  EXPECT_EQ(a.m_hWnd, nullptr);
  EXPECT_FALSE(IsWindow(nullptr));
  EXPECT_EQ(a.DestroyWindow(), FALSE);  // nothing to destroy

  const HWND ha = QV::GiveWindowHandle(a);
  const HWND hb = QV::GiveWindowHandle(b);
  EXPECT_NE(ha, nullptr);
  EXPECT_NE(ha, hb);
  EXPECT_EQ(a.m_hWnd, ha);
  EXPECT_EQ(a.GetSafeHwnd(), ha);
  EXPECT_EQ(QV::GiveWindowHandle(a), ha);  // keeps its live handle
  EXPECT_TRUE(IsWindow(ha) && IsWindow(hb));

  EXPECT_EQ(a.DestroyWindow(), TRUE);
  EXPECT_EQ(a.m_hWnd, nullptr);
  EXPECT_FALSE(IsWindow(ha));
  EXPECT_TRUE(IsWindow(hb));
  EXPECT_EQ(a.DestroyWindow(), FALSE);

  const HWND again = QV::GiveWindowHandle(a);
  EXPECT_NE(again, ha);  // never reused: the stale handle stays dead
  EXPECT_FALSE(IsWindow(ha));
}

TEST(CWnd, DestroyingTheObjectKillsItsHandle) {
  HWND h;
  {
    CWnd w;
    h = QV::GiveWindowHandle(w);
    ASSERT_TRUE(IsWindow(h));
  }
  EXPECT_FALSE(IsWindow(h));
}

TEST(CWnd, ForcedRefusalLeavesTheWindowAlive) {
  CWnd w;
  const HWND h = QV::GiveWindowHandle(w);
  // The forced answer is not tied to w, so it has to be set back to TRUE before the test ends or
  // later windows would refuse too.
  QV::SetDestroyWindowAnswer(FALSE);
  EXPECT_EQ(w.DestroyWindow(), FALSE);
  EXPECT_EQ(w.m_hWnd, h);
  EXPECT_TRUE(IsWindow(h));
  QV::SetDestroyWindowAnswer(TRUE);
  EXPECT_EQ(w.DestroyWindow(), TRUE);
  EXPECT_FALSE(IsWindow(h));
}

// A class with one WM_CLOSE entry on top of COleControl's map, as the dialogs and the control
// declare theirs.
class Closing : public CWnd {
 public:
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Closing, CWnd)
ON_WM_CLOSE()
END_MESSAGE_MAP()

class Control : public COleControl {
 public:
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Control, COleControl)
END_MESSAGE_MAP()

size_t EntryCount(const AFX_MSGMAP* map) {
  // The table ends at the entry whose message number and handler are both empty; that entry is not
  // counted.
  size_t n = 0;
  while (map->lpEntries[n].nMessage != 0 || map->lpEntries[n].pfn != nullptr) ++n;
  return n;
}

TEST(MessageMap, OneCloseEntryChainedToTheBase) {
  Closing closing;
  // Calling through the base reference shows that GetMessageMap is virtual: the map found is
  // Closing's, not CWnd's.
  const CWnd& asWindow = closing;
  const AFX_MSGMAP* map = asWindow.GetMessageMap();  // through the virtual
  ASSERT_EQ(EntryCount(map), 1u);
  EXPECT_EQ(map->lpEntries[0].nMessage, WM_CLOSE);
  EXPECT_NE(map->lpEntries[0].pfn, nullptr);
  (closing.*(map->lpEntries[0].pfn))();  // the default processing: nothing happens

  ASSERT_NE(map->pfnGetBaseMap, nullptr);
  const AFX_MSGMAP* base = map->pfnGetBaseMap();
  EXPECT_EQ(base, CWnd().GetMessageMap());
  EXPECT_EQ(EntryCount(base), 0u);
  EXPECT_EQ(base->pfnGetBaseMap, nullptr);

  Control control;
  const AFX_MSGMAP* own = static_cast<CWnd&>(control).GetMessageMap();
  EXPECT_EQ(EntryCount(own), 0u);
  ASSERT_NE(own->pfnGetBaseMap, nullptr);
  // The qualified call bypasses the virtual dispatch and answers COleControl's own map, the
  // expected next link after Control's.
  EXPECT_EQ(own->pfnGetBaseMap(), static_cast<COleControl&>(control).COleControl::GetMessageMap());
  EXPECT_EQ(own->pfnGetBaseMap()->pfnGetBaseMap(), base);
}
}  // namespace
