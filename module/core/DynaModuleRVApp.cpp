#include "module/core/DynaModuleRVApp.h"

#include <cstdio>
#include <string>

#include <unistd.h>

#include <PCDM_ReaderStatus.hxx>
#include <PCDM_StoreStatus.hxx>
#include <StdDrivers.hxx>
#include <TCollection_ExtendedString.hxx>
#include <XmlDrivers.hxx>

#include "host/basis/PC.h"
#include "host/basis/TxtFile.h"
#include "host/model/Model.h"
#include "module/document/ContextAdaptor.h"
#include "module/model/ModelRV.h"
#include "platform/mfc/app/AfxMessageBox.h"
#include "platform/win/fs/NativePath.h"
#include "platform/win/fs/TempFiles.h"

namespace QV {

namespace {

// A path as OCCT takes it: native, UTF-8.
TCollection_ExtendedString OcctPath(const char* path) {
  return TCollection_ExtendedString(ToNativePath(path).c_str(), true);
}

// The folder part of a path in either form, without its separator; "" for a bare name.
std::string FolderOf(const std::string& path) {
  const size_t end = path.find_last_of("\\/");
  return end == std::string::npos ? std::string() : path.substr(0, end);
}

// Stores the document at `path` so that a file already there survives a failed store: OCCT writes
// a new file of a unique name in the same folder, made exclusively (never an existing file or a
// link), which then replaces the target in one step. False, with the new file removed, when the
// store or the replacement fails.
bool StoreReplacing(TDocStd_Application& application, const Handle(TDocStd_Document) & document,
                    const std::string& path) {
  char fresh[MAX_PATH];
  if (GetTempFileNameA(FolderOf(path).c_str(), "qvocaf", 0, fresh) == 0) return false;
  const std::string freshNative = ToNativePath(fresh);
  bool stored = false;
  try {
    stored = application.SaveAs(document, OcctPath(fresh)) == PCDM_SS_OK;
  } catch (...) {
    stored = false;
  }
  if (stored && std::rename(freshNative.c_str(), ToNativePath(path).c_str()) == 0) return true;
  ::unlink(freshNative.c_str());
  return false;
}

}  // namespace

DynaModuleRVApp::DynaModuleRVApp() = default;

// The members go in reverse order: the document adaptor first, then the application.
DynaModuleRVApp::~DynaModuleRVApp() = default;

void DynaModuleRVApp::InitInstance() {
  if (!m_application.IsNull()) return;
  m_application = new TOcaf_Application;
  XmlDrivers::DefineFormat(m_application);
  StdDrivers::DefineFormat(m_application);
  m_application->NewDocument("XmlOcaf", m_documentAdaptor.Document());
}

bool DynaModuleRVApp::Persist(PC& context) {
  Model* model = context.model;
  ContextAdaptor* contextAdaptor = m_documentAdaptor.GetContextAdaptor();
  if (!model || !contextAdaptor) return false;
  if (!ModelRV::IsModelHaveOCCEntities(model)) return true;
  const bool save = context.mode == 1;
  const CString path = context.GetExternalPath(save);
  if (path.IsEmpty() || m_application.IsNull()) return false;
  Handle(TDocStd_Document)& document = m_documentAdaptor.Document();

  if (save) {
    m_documentAdaptor.UpdateDocument(model);
    if (document.IsNull()) return true;
    document->ChangeStorageFormat("XmlOcaf");
    // OCCT reports a failed store by its status as well as by an exception: both lose the data.
    if (!StoreReplacing(*m_application, document, static_cast<const char*>(path))) {
      AfxMessageBox("Could not save extended data");
      return false;
    }
    return true;
  }

  TxtFile::CheckAddNewLineEndFile(path);
  const TCollection_ExtendedString occtPath = OcctPath(path);
  PCDM_ReaderStatus status = m_application->Open(occtPath, document);
  if (status == PCDM_RS_AlreadyRetrieved) {
    m_application->Close(document);
    status = m_application->Open(occtPath, document);
  }
  if (status != PCDM_RS_OK) return false;
  contextAdaptor->MapOCCShapes(context.kindCode == PC_KIND_RESET_LOCATIONS);
  model->Refresh(true);
  return true;
}

}  // namespace QV
