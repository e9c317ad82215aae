#pragma once
// Documents and their views. A view added to a document answers it from GetDocument until either
// is destroyed or the view is removed.
#include <vector>

#include "platform/com/Export.h"
#include "platform/mfc/core/CObject.h"
#include "platform/mfc/ui/CWnd.h"

class CDC;
class CView;

class QV_API CDocument : public CObject {
  DECLARE_DYNAMIC(CDocument)
 public:
  CDocument();
  ~CDocument() override;

  // The set answer (TRUE unless forced, QV::SetOnNewDocumentAnswer).
  virtual BOOL OnNewDocument();

  void AddView(CView* view);
  void RemoveView(CView* view);

 private:
  std::vector<CView*> m_views;
};

class QV_API CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  CView();
  ~CView() override;

  // Draws nothing.
  virtual void OnDraw(CDC* dc);
  // The document the view was added to, or null.
  CDocument* GetDocument() const { return m_pDocument; }

 protected:
  CDocument* m_pDocument;

 private:
  friend class CDocument;
};

namespace QV {
// What CDocument::OnNewDocument answers from now on (TRUE at start).
QV_API void SetOnNewDocumentAnswer(BOOL answer);
}  // namespace QV
