#pragma once
// Helpers of the exchange tests: a test folder, the change notices a model sends, OCCT's own face
// counts of a file, and STEP files written with OCCT's XCAF writer.
#include <algorithm>
#include <string>
#include <vector>

#include <dirent.h>

#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include "host/model/INotify.h"
#include "host/model/ModelNotice.h"
#include "tests/support/ModuleTestSupport.h"
#include "tests/support/TestFolder.h"

namespace qvtest {

using QV::test::TestFolder;

// The names in a folder, sorted ("." and ".." left out).
inline std::vector<std::string> FolderNames(const std::string& native) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(native.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Records the notices a model sends to its clients of model changes.
struct NoticeRecorder : INotify {
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT Notify(QV::ModelNotice* n) override {
    codes.push_back(n->code);
    return S_OK;
  }
  int Count(int code) const { return int(std::count(codes.begin(), codes.end(), code)); }
  std::vector<int> codes;
};

inline int FaceCount(const TopoDS_Shape& shape) {
  TopTools_IndexedMapOfShape faces;
  if (!shape.IsNull()) TopExp::MapShapes(shape, TopAbs_FACE, faces);
  return faces.Extent();
}

// The faces of the file's shape as OCCT's own STEP or IGES reader transfers it.
inline int OcctFaceCount(const std::string& path) {
  const bool step = path.find(".step") != std::string::npos || path.find(".stp") != std::string::npos;
  if (step) {
    STEPControl_Reader reader;
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return -1;
    reader.TransferRoots();
    return FaceCount(reader.OneShape());
  }
  IGESControl_Reader reader;
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return -1;
  reader.TransferRoots();
  return FaceCount(reader.OneShape());
}

// A new XCAF document of OCCT's XCAF application, closed at the end of the scope.
struct XcafDocument {
  Handle(TDocStd_Document) doc;
  XcafDocument() { XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc); }
  ~XcafDocument() { XCAFApp_Application::GetApplication()->Close(doc); }
  XcafDocument(const XcafDocument&) = delete;
  XcafDocument& operator=(const XcafDocument&) = delete;
  Handle(XCAFDoc_ShapeTool) Shapes() const { return XCAFDoc_DocumentTool::ShapeTool(doc->Main()); }
  Handle(XCAFDoc_ColorTool) Colors() const { return XCAFDoc_DocumentTool::ColorTool(doc->Main()); }
  // Through OCCT's STEP writer in colour mode.
  bool WriteStep(const std::string& path) const {
    STEPCAFControl_Writer writer;
    writer.SetColorMode(true);
    return writer.Perform(doc, path.c_str());
  }
};

}  // namespace qvtest
