// Documents, their new-document answer, and their views.
#include <memory>

#include <gtest/gtest.h>

#include "platform/mfc/ui/CDocument.h"

namespace {
TEST(CDocument, NewDocumentAnswerCanBeForced) {
  CDocument document;
  EXPECT_EQ(document.OnNewDocument(), TRUE);
  QV::SetOnNewDocumentAnswer(FALSE);
  EXPECT_EQ(document.OnNewDocument(), FALSE);
  QV::SetOnNewDocumentAnswer(TRUE);
  EXPECT_EQ(document.OnNewDocument(), TRUE);
  EXPECT_TRUE(document.IsKindOf(RUNTIME_CLASS(CDocument)));
}

TEST(CView, AnswersItsDocumentWhileBothLive) {
  CView view;
  EXPECT_EQ(view.GetDocument(), nullptr);
  EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CWnd)));
  {
    auto first = std::make_unique<CDocument>();
    first->AddView(&view);
    EXPECT_EQ(view.GetDocument(), first.get());
    CDocument second;
    second.AddView(&view);  // moves over
    EXPECT_EQ(view.GetDocument(), &second);
    first.reset();  // no longer its document: leaves the view alone
    EXPECT_EQ(view.GetDocument(), &second);
  }
  EXPECT_EQ(view.GetDocument(), nullptr);  // the document went

  CDocument document;
  {
    CView shortLived;
    document.AddView(&shortLived);
  }
  document.AddView(&view);  // the destroyed view removed itself
  document.RemoveView(&view);
  EXPECT_EQ(view.GetDocument(), nullptr);
}
}  // namespace
