// The control's registry of live controls, its controlling unknown and its device context.
#include <memory>

#include <gtest/gtest.h>

#include "platform/mfc/ui/COleControl.h"

namespace {
struct Backend {
  virtual ~Backend() = default;
  int first = 0;
};
// A control with a second base in front, so that the start of the COleControl is not the start
// of the object.
class TwoBases : public Backend, public COleControl {};

TEST(COleControl, FromObjectAnswersOnlyTheStartOfALiveControl) {
  auto control = std::make_unique<TwoBases>();
  COleControl* ole = control.get();
  const void* start = ole;
  ASSERT_NE(start, static_cast<const void*>(control.get()));
  EXPECT_EQ(COleControl::FromObject(start), ole);
  EXPECT_NE(dynamic_cast<TwoBases*>(COleControl::FromObject(start)), nullptr);

  Backend* other = control.get();
  EXPECT_EQ(COleControl::FromObject(static_cast<const void*>(other)), nullptr);  // not the control's start
  int plain = 0;
  EXPECT_EQ(COleControl::FromObject(&plain), nullptr);
  EXPECT_EQ(COleControl::FromObject(nullptr), nullptr);

  control.reset();
  EXPECT_EQ(COleControl::FromObject(start), nullptr);  // destroyed
}

TEST(COleControl, ControllingUnknownAnswersItselfAndTheControl) {
  COleControl control;
  IUnknown* unknown = control.GetControllingUnknown();
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(control.GetControllingUnknown(), unknown);

  void* out = nullptr;
  ASSERT_EQ(unknown->QueryInterface(IID_IUnknown, &out), S_OK);
  EXPECT_EQ(out, static_cast<void*>(unknown));
  EXPECT_EQ(unknown->Release(), 0u);  // the query's reference

  out = nullptr;
  ASSERT_EQ(unknown->QueryInterface(IID_ImplPointer, &out), S_OK);
  EXPECT_EQ(COleControl::FromObject(out), &control);
  EXPECT_EQ(unknown->AddRef(), 1u);  // the identifier added none
  EXPECT_EQ(unknown->Release(), 0u);

  const GUID other = ParseGuid("{0F2B7D1C-5E0A-4C44-9B63-0E8F1B2A3C4D}");
  out = &control;
  EXPECT_EQ(unknown->QueryInterface(other, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);

  EXPECT_EQ(unknown->Release(), 0u);  // never below zero, never deletes
  EXPECT_EQ(COleControl::FromObject(&control), &control);
}

TEST(COleControl, OneMemoryContextThatOutlivesItsRelease) {
  COleControl control;
  EXPECT_EQ(control.m_hWnd, nullptr);  // no window needed
  CDC* dc = control.GetDC(nullptr, OLEDC_PAINTBKGND);
  ASSERT_NE(dc, nullptr);
  ASSERT_NE(dc->m_hDC, nullptr);
  EXPECT_EQ(dc->m_hAttribDC, dc->m_hDC);
  EXPECT_EQ(QV::SelectedFont(dc->m_hDC), QV::StockFont());
  EXPECT_EQ(control.ReleaseDC(dc), 1);
  EXPECT_EQ(control.GetDC(), dc);
  EXPECT_EQ(QV::SelectedFont(dc->m_hDC), QV::StockFont());  // still alive

  COleControl other;
  EXPECT_NE(other.GetDC(), dc);
  EXPECT_EQ(other.ReleaseDC(dc), 0);  // not its own
}
}  // namespace
