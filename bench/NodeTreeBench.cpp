// Times building the node tree (ShapeQv::Create) of large shells against plain OCCT on the same
// work, in one run, and prints the figures:
// - a sewn shell of a grid of about 1,000 and about 10,000 squares made here: the time per face,
//   and how the time per face at 10,000 compares with the time per face at 1,000;
// - the largest BREP, STEP and IGES files of OCCT's data folder (or the files given): the time
//   per face, and the ratio of building the tree to reading the file with OCCT.
// Then the display road on the same files and a generated shape (DisplayBench.cpp), and the load
// road of the STEP and IGES files of OCCT's data folder and the sample assembly (LoadRoadBench.cpp).
// Each figure is the best of a few runs. Usage: qvbench [data folder | file...]
#include <cstdio>
#include <exception>
#include <vector>

#include <Standard_Failure.hxx>

#include "bench/BenchSupport.h"
#include "bench/DisplayBench.h"
#include "bench/LoadRoadBench.h"
#include "shape/nodes/ShapeQv.h"

using QV::ShapeQv;
using namespace qvbench;

namespace {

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
  const bool given = !files.empty();
  if (files.empty() && !folder.empty()) files = LargestFiles(folder, 6);

  Grids();
  Files(files);
  DisplayRoad(files);

  // The load road: the STEP and IGES files given, else those of the data folder and the sample
  // assembly.
  std::vector<fs::path> exchange;
  if (given) {
    for (const fs::path& f : files)
      if (IsCadFile(f) && f.extension() != ".brep") exchange.push_back(f);
  } else if (!folder.empty()) {
    for (const char* sub : {"step", "iges"}) {
      std::error_code ec;
      for (fs::directory_iterator it(folder / sub, ec), end; !ec && it != end; it.increment(ec))
        if (IsCadFile(it->path())) exchange.push_back(it->path());
    }
    std::sort(exchange.begin(), exchange.end());
#ifdef QV_SAMPLE_ASSEMBLY
    exchange.push_back(QV_SAMPLE_ASSEMBLY);
#endif
  }
  LoadRoad(exchange);
  return 0;
}
