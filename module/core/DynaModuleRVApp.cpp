#include "module/core/DynaModuleRVApp.h"

#include <cerrno>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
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
#include "module/exchange/FileReplace.h"
#include "module/model/ModelRV.h"
#include "platform/mfc/app/AfxMessageBox.h"
#include "platform/win/fs/NativePath.h"

namespace QV {

namespace {

// A path as OCCT takes it: native, UTF-8.
TCollection_ExtendedString OcctPath(const char* path) {
  return TCollection_ExtendedString(ToNativePath(path).c_str(), true);
}

// Writes the bytes into the file at the native path: a regular file, never reached through a link.
bool WriteBytes(const std::string& native, const std::string& bytes) {
  const int fd = ::open(native.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += size_t(n);
  }
  return ::close(fd) == 0 && ok;
}

// Stores the document at `path` so that a file already there survives a failed store. OCCT
// stores into a stream first: a store by path would append the format's extension to a name
// without it, and the file would not be where the load reads it. False when OCCT reports a failed
// store, by its status or by an exception, or the file cannot be written and put in place.
bool StoreReplacing(TDocStd_Application& application, const Handle(TDocStd_Document) & document, const char* path) {
  std::ostringstream stored;
  try {
    if (application.SaveAs(document, stored) != PCDM_SS_OK) return false;
  } catch (...) {
    return false;
  }
  const std::string bytes = stored.str();
  return WriteReplacing(path, [&bytes](const std::string& native) { return WriteBytes(native, bytes); });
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
    if (!StoreReplacing(*m_application, document, path)) {
      AfxMessageBox("Could not save extended data");
      return false;
    }
    return true;
  }

  TxtFile::CheckAddNewLineEndFile(path);
  const TCollection_ExtendedString occtPath = OcctPath(path);
  // OCCT answers a damaged file with a failed status and a document of its own making: the
  // adaptor's document is replaced only by one that opened, and the other one is closed again.
  Handle(TDocStd_Document) opened;
  PCDM_ReaderStatus status = m_application->Open(occtPath, opened);
  if (status == PCDM_RS_AlreadyRetrieved) {
    m_application->Close(document);
    status = m_application->Open(occtPath, opened);
  }
  if (status != PCDM_RS_OK) {
    if (!opened.IsNull() && opened != document && opened->IsOpened()) m_application->Close(opened);
    return false;
  }
  // The document the opened one replaces would otherwise stay in the application to its end.
  if (!document.IsNull() && document != opened && document->IsOpened()) m_application->Close(document);
  document = opened;
  contextAdaptor->MapOCCShapes(context.kindCode == PC_KIND_RESET_LOCATIONS);
  model->Refresh(true);
  return true;
}

}  // namespace QV
