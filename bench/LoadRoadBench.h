#pragma once
// The module's load road of STEP and IGES files against OCCT's own XCAF read.
#include <filesystem>
#include <vector>

namespace qvbench {

// Times, on each STEP and IGES file, ModelRV::Load of the file into a model bound to the
// stand-alone document (entities with node trees, names and colours) against OCCT's XCAF reader
// reading and transferring the same file into a new XCAF document, and prints both with their
// ratio, per file and in total.
void LoadRoad(const std::vector<std::filesystem::path>& files);

}  // namespace qvbench
