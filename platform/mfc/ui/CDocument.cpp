/*
 * Keeps the link between documents and views two-sided: the document's list and the view's back
 * pointer change together, and whichever side is destroyed first clears the other's pointer to it.
 */
#include "platform/mfc/ui/CDocument.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<BOOL> g_newDocumentAnswer{TRUE};
}

IMPLEMENT_DYNAMIC(CDocument, CObject)
IMPLEMENT_DYNAMIC(CView, CWnd)

CDocument::CDocument() = default;

CDocument::~CDocument() {
  for (CView* view : m_views) view->m_pDocument = nullptr;
}

BOOL CDocument::OnNewDocument() { return g_newDocumentAnswer.load(); }

void CDocument::AddView(CView* view) {
  if (!view || view->m_pDocument == this) return;
  // A view belongs to one document at a time, so it leaves the old list before joining this one.
  // Otherwise the old document's destructor would later clear the new link.
  if (view->m_pDocument) view->m_pDocument->RemoveView(view);
  m_views.push_back(view);
  view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
  auto it = std::find(m_views.begin(), m_views.end(), view);
  if (it == m_views.end()) return;
  m_views.erase(it);
  view->m_pDocument = nullptr;
}

CView::CView() : m_pDocument(nullptr) {}

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::OnDraw(CDC*) {}

namespace QV {
void SetOnNewDocumentAnswer(BOOL answer) { g_newDocumentAnswer = answer; }
}  // namespace QV
