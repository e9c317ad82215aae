// Times building the node tree (ShapeQv::Create) of large shells against plain OCCT on the same
// work, in one run, and prints the figures:
// - a sewn shell of a grid of about 1,000 and about 10,000 squares made here: the time per face,
//   and how the time per face at 10,000 compares with the time per face at 1,000;
// - the largest BREP, STEP and IGES files of OCCT's data folder (or the files given): the time
//   per face, and the ratio of building the tree to reading the file with OCCT.
// Each figure is the best of a few runs. Usage: qvbench [data folder | file...]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include "shape/nodes/ShapeQv.h"

namespace fs = std::filesystem;
using QV::ShapeQv;

namespace {

// Seconds of the fastest of `runs` calls.
double Best(int runs, const std::function<void()>& work) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

int CountOf(const TopoDS_Shape& s, TopAbs_ShapeEnum kind) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(s, kind, map);
  return map.Extent();
}

// One shell of n x m unit squares in the plane z = 0, every inner edge and vertex shared by the
// squares around it, as sewing makes it.
TopoDS_Shell GridShell(int n, int m) {
  std::vector<TopoDS_Vertex> v(size_t((n + 1) * (m + 1)));
  BRep_Builder b;
  auto at = [&](int i, int j) -> TopoDS_Vertex& { return v[size_t(j * (n + 1) + i)]; };
  for (int j = 0; j <= m; ++j)
    for (int i = 0; i <= n; ++i) b.MakeVertex(at(i, j), gp_Pnt(i, j, 0), 1e-7);
  std::vector<TopoDS_Edge> along(size_t(n * (m + 1))), across(size_t((n + 1) * m));
  for (int j = 0; j <= m; ++j)
    for (int i = 0; i < n; ++i) along[size_t(j * n + i)] = BRepBuilderAPI_MakeEdge(at(i, j), at(i + 1, j)).Edge();
  for (int j = 0; j < m; ++j)
    for (int i = 0; i <= n; ++i)
      across[size_t(j * (n + 1) + i)] = BRepBuilderAPI_MakeEdge(at(i, j), at(i, j + 1)).Edge();
  TopoDS_Shell shell;
  b.MakeShell(shell);
  const gp_Pln plane;
  for (int j = 0; j < m; ++j) {
    for (int i = 0; i < n; ++i) {
      TopoDS_Wire w;
      b.MakeWire(w);
      b.Add(w, along[size_t(j * n + i)]);
      b.Add(w, across[size_t(j * (n + 1) + i + 1)]);
      b.Add(w, along[size_t((j + 1) * n + i)].Reversed());
      b.Add(w, across[size_t(j * (n + 1) + i)].Reversed());
      w.Closed(true);
      b.Add(shell, BRepBuilderAPI_MakeFace(plane, w, true).Face());
    }
  }
  return shell;
}

// Builds the node tree and releases it; false (with the reason printed) when that fails.
bool BuildTree(const TopoDS_Shape& shape) {
  try {
    ShapeQv* root = ShapeQv::Create(shape, true);
    if (!root) return false;
    root->Release();
    return true;
  } catch (const Standard_Failure& f) {
    std::printf("    node tree failed: %s: %s\n", f.DynamicType()->Name(), f.GetMessageString());
  } catch (const std::exception& e) {
    std::printf("    node tree failed: %s\n", e.what());
  }
  return false;
}

// The time per face of the tree; negative when it could not be built.
double TreePerFace(const TopoDS_Shape& shape, int runs) {
  bool ok = true;
  const double t = Best(runs, [&] { ok = ok && BuildTree(shape); });
  const int faces = CountOf(shape, TopAbs_FACE);
  return ok && faces > 0 ? t / faces : -1.0;
}

TopoDS_Shape ReadFile(const fs::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  const std::string name = path.string();
  if (ext == ".brep") {
    TopoDS_Shape s;
    BRep_Builder b;
    return BRepTools::Read(s, name.c_str(), b) ? s : TopoDS_Shape();
  }
  if (ext == ".step" || ext == ".stp") {
    STEPControl_Reader r;
    if (r.ReadFile(name.c_str()) != IFSelect_RetDone) return TopoDS_Shape();
    r.TransferRoots();
    return r.OneShape();
  }
  if (ext == ".iges" || ext == ".igs") {
    IGESControl_Reader r;
    if (r.ReadFile(name.c_str()) != IFSelect_RetDone) return TopoDS_Shape();
    r.TransferRoots();
    return r.OneShape();
  }
  return TopoDS_Shape();
}

bool IsCadFile(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".brep" || ext == ".step" || ext == ".stp" || ext == ".iges" || ext == ".igs";
}

// The largest CAD files below the folder, largest first.
std::vector<fs::path> LargestFiles(const fs::path& folder, size_t count) {
  std::vector<std::pair<uintmax_t, fs::path>> found;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && IsCadFile(it->path())) found.emplace_back(it->file_size(ec), it->path());
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<fs::path> out;
  for (size_t i = 0; i < found.size() && i < count; ++i) out.push_back(found[i].second);
  return out;
}

void Grids() {
  std::printf("Sewn grid shells (best of 5, the sizes taking turns)\n");
  std::printf("  %8s %14s\n", "faces", "us per face");
  const TopoDS_Shell shells[2] = {GridShell(32, 32), GridShell(100, 100)};
  double best[2] = {1e300, 1e300};
  bool ok = true;
  for (int run = 0; run < 5 && ok; ++run)
    for (int k = 0; k < 2 && ok; ++k) best[k] = std::min(best[k], Best(1, [&] { ok = BuildTree(shells[k]); }));
  double perFace[2];
  for (int k = 0; k < 2; ++k) {
    const int faces = CountOf(shells[k], TopAbs_FACE);
    perFace[k] = best[k] / faces;
    if (ok)
      std::printf("  %8d %14.2f\n", faces, perFace[k] * 1e6);
    else
      std::printf("  %8d %14s\n", faces, "-");
  }
  if (ok)
    std::printf("  per-face time at 10,000 faces / at 1,000 faces: %.3f (goal: at most 1.1)\n",
                perFace[1] / perFace[0]);
}

void Files(const std::vector<fs::path>& files) {
  std::printf("\nOCCT data files (best of 3)\n");
  std::printf("  %-28s %7s %12s %12s %14s %8s\n", "file", "faces", "read ms", "tree ms", "tree us/face", "tree/read");
  for (const fs::path& path : files) {
    TopoDS_Shape shape;
    const double read = Best(3, [&] { shape = ReadFile(path); });
    if (shape.IsNull()) {
      std::printf("  %-28s not read by OCCT\n", path.filename().string().c_str());
      continue;
    }
    const int faces = CountOf(shape, TopAbs_FACE);
    const double perFace = TreePerFace(shape, 3);
    if (perFace < 0) {
      std::printf("  %-28s %7d %12.1f %12s\n", path.filename().string().c_str(), faces, read * 1e3, "-");
      continue;
    }
    const double tree = perFace * faces;
    std::printf("  %-28s %7d %12.1f %12.1f %14.2f %8.2f\n", path.filename().string().c_str(), faces, read * 1e3,
                tree * 1e3, perFace * 1e6, tree / read);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> files;
  fs::path folder;
#ifdef QV_OCCT_DATA_DIR
  folder = QV_OCCT_DATA_DIR;
#endif
  for (int i = 1; i < argc; ++i) {
    const fs::path arg = argv[i];
    if (fs::is_directory(arg))
      folder = arg;
    else
      files.push_back(arg);
  }
  if (files.empty() && !folder.empty()) files = LargestFiles(folder, 6);

  Grids();
  Files(files);
  return 0;
}
