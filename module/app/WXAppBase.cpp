/*
 * Carries the user's options through the life of an MFC application. InitInstance names the
 * options file and loads it, and with normal usage ExitInstance writes it back; in between, the
 * parameter getters and setters work on the same m_options in memory. The precision lives in
 * StateBaseLib while the program runs, so it is copied there at start and fetched back before the
 * save.
 */
#include "module/app/WXAppBase.h"

#include "host/basis/StateBaseLib.h"
#include "platform/mfc/core/CArchiveException.h"

namespace QV {

IMPLEMENT_DYNCREATE(WXAppBase, CWinApp)

namespace {
constexpr unsigned kPrecisionLimit = 16;
}

WXAppBase::WXAppBase() = default;
WXAppBase::~WXAppBase() = default;

BOOL WXAppBase::InitInstance() {
  m_options.SetName(m_optionsName);
  try {
    m_options.Load();
    // A stored value of 16 or more is ignored and the host keeps its own precision.
    if (m_options.GetPrecision() < kPrecisionLimit) StateBaseLib::SetPrecision(m_options.GetPrecision());
  } catch (CArchiveException* e) {
    e->Delete();
    m_options.Abort();
  } catch (CFileException* e) {
    // A read error of the disk is no more fatal to start-up than a damaged file.
    e->Delete();
    m_options.Abort();
  }
  return CWinApp::InitInstance();
}

int WXAppBase::ExitInstance() {
  unsigned precision = StateBaseLib::GetPrecision();
  if (precision < kPrecisionLimit) m_options.SetPrecision(precision);
  if (m_usage == AppUsageNormal) m_options.Save();
  return CWinApp::ExitInstance();
}

// Other parameters read as FALSE, whatever SetPersistParamBOOL stored for them.
BOOL WXAppBase::GetPersistParamBOOL(EPersistParam which) const {
  return which == PersistParam2 ? BOOL(m_options.Get(PersistParam2)) : FALSE;
}

DWORD WXAppBase::GetPersistParamDW(EPersistParam which) const { return m_options.Get(which); }

void WXAppBase::SetPersistParam(EPersistParam which, DWORD value) { m_options.Set(which, value); }

void WXAppBase::SetPersistParamBOOL(EPersistParam which, BOOL value) { m_options.Set(which, DWORD(value)); }

void WXAppBase::Reset(EPersistParam) {}

void WXAppBase::Uninstall(CString& name) {
  m_options.SetName(name);
  CString path = m_options.GetPath();
  if (path.IsEmpty()) return;
  try {
    CFile::Remove(path);
  } catch (CException* e) {
    e->Delete();
  }
}

}  // namespace QV
