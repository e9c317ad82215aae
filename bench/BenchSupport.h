/*
 * Gives benchmarks their inputs and their stopwatch. LargestFiles walks a folder and keeps the
 * paths that IsCadFile accepts by extension; ReadFile picks the OCCT reader by those same
 * extensions and answers a null shape when none applies or the read fails, so callers test IsNull.
 * GridShell makes a shape in memory instead, with its edges and vertices shared, which CountOf
 * then counts once each. Best times a callable, and nothing here keeps state between calls.
 */
#pragma once
// What the benchmarks share: timing, the shapes they run on (a sewn grid shell made here and the
// largest files of OCCT's data folder) and reading those files with OCCT.
#include <algorithm>
#include <cctype>
#include <chrono>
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
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

namespace qvbench {

namespace fs = std::filesystem;

// Seconds of the fastest of `runs` calls.
inline double Best(int runs, const std::function<void()>& work) {
  // Above any real duration, so the first run replaces it; with no runs it is returned unchanged.
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

// The map keeps a sub-shape once however many parents share it and whatever its orientation: two
// squares with a common edge give 7 edges, not 8.
inline int CountOf(const TopoDS_Shape& s, TopAbs_ShapeEnum kind) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(s, kind, map);
  return map.Extent();
}

// One shell of n x m unit squares in the plane z = 0, every inner edge and vertex shared by the
// squares around it, as sewing makes it.
inline TopoDS_Shell GridShell(int n, int m) {
  // Vertices lie row by row, n + 1 to a row: with n = 2, vertex (1, 1) is at 1 * 3 + 1 = 4.
  std::vector<TopoDS_Vertex> v(size_t((n + 1) * (m + 1)));
  BRep_Builder b;
  auto at = [&](int i, int j) -> TopoDS_Vertex& { return v[size_t(j * (n + 1) + i)]; };
  for (int j = 0; j <= m; ++j)
    for (int i = 0; i <= n; ++i) b.MakeVertex(at(i, j), gp_Pnt(i, j, 0), 1e-7);
  // Edges in x go n to a row over m + 1 rows, edges in y n + 1 to a row over m rows; a 2 x 1 grid
  // has 4 and 3.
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
      // Bottom, right, top, left: counter-clockwise about +z. Top and left are reversed because
      // they were built towards +x and +y, so two neighbours run through their common edge in
      // opposite directions and the shell is oriented consistently.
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

inline TopoDS_Shape ReadFile(const fs::path& path) {
  std::string ext = path.extension().string();
  // The unsigned char parameter keeps tolower defined for bytes above 127.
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
    // The transfer must come before OneShape, which gathers its results into one shape.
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

inline bool IsCadFile(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".brep" || ext == ".step" || ext == ".stp" || ext == ".iges" || ext == ".igs";
}

// The largest CAD files below the folder, largest first.
inline std::vector<fs::path> LargestFiles(const fs::path& folder, size_t count) {
  std::vector<std::pair<uintmax_t, fs::path>> found;
  // With the error code passed, a missing folder gives an empty list instead of an exception, and
  // a failed increment ends the walk with what was found.
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && IsCadFile(it->path())) found.emplace_back(it->file_size(ec), it->path());
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<fs::path> out;
  for (size_t i = 0; i < found.size() && i < count; ++i) out.push_back(found[i].second);
  return out;
}

}  // namespace qvbench
