#pragma once
// The display road of B-rep entities against plain OCCT meshing and sampling.
#include <filesystem>
#include <vector>

namespace qvbench {

// Times, on the files and on generated shapes of many faces, the display road (OccTriangulator to
// host patches, BRepSampler to polylines) against BRepMesh_IncrementalMesh, reading every face's
// triangulation and GCPnts sampling of every edge, at the same deviation and angle, and prints
// the figures with their ratio.
void DisplayRoad(const std::vector<std::filesystem::path>& files);

}  // namespace qvbench
