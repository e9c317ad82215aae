#pragma once
// The BREP and STEP files (and on request the IGES files) of OCCT's data folder
// (QV_OCCT_DATA_DIR) that OCCT reads, found by walking the folder. Files OCCT cannot read, or that
// hold no shape, are left out.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Shape.hxx>

namespace qvtest {

struct DataFile {
  std::string name;  // relative to the data folder
  TopoDS_Shape shape;
};

inline std::string LowerExtension(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

inline bool IsIges(const std::filesystem::path& p) {
  const std::string ext = LowerExtension(p);
  return ext == ".iges" || ext == ".igs";
}

// The shape of a BREP (.brep, .rle), STEP (.step, .stp) or IGES (.iges, .igs) file; null when
// OCCT cannot read it.
inline TopoDS_Shape ReadDataFile(const std::filesystem::path& path) {
  const std::string ext = LowerExtension(path);
  TopoDS_Shape shape;
  if (ext == ".brep" || ext == ".rle") {
    BRep_Builder builder;
    if (!BRepTools::Read(shape, path.string().c_str(), builder)) return TopoDS_Shape();
  } else if (ext == ".step" || ext == ".stp") {
    STEPControl_Reader reader;
    if (reader.ReadFile(path.string().c_str()) != IFSelect_RetDone) return TopoDS_Shape();
    reader.TransferRoots();
    shape = reader.OneShape();
  } else if (IsIges(path)) {
    IGESControl_Reader reader;
    if (reader.ReadFile(path.string().c_str()) != IFSelect_RetDone) return TopoDS_Shape();
    reader.TransferRoots();
    shape = reader.OneShape();
  }
  return shape;
}

// Every readable BREP and STEP file of the data folder, with `iges` also every IGES file, in path
// order.
inline std::vector<DataFile> ReadableDataFiles(bool iges = false) {
  const std::filesystem::path root(QV_OCCT_DATA_DIR);
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file() && (iges || !IsIges(entry.path()))) paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  std::vector<DataFile> files;
  for (const std::filesystem::path& p : paths) {
    const TopoDS_Shape shape = ReadDataFile(p);
    if (!shape.IsNull()) files.push_back(DataFile{std::filesystem::relative(p, root).string(), shape});
  }
  return files;
}

// One file of the data folder, by its name relative to the folder; null when unreadable.
inline TopoDS_Shape DataShape(const std::string& name) {
  return ReadDataFile(std::filesystem::path(QV_OCCT_DATA_DIR) / name);
}

}  // namespace qvtest
