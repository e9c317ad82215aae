#pragma once
// What the host application reports about a CAD file loaded through the module: the entity tree
// of the model (names, colours, solids, faces, triangles), totals and the time of each step.
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace QV {

struct EntityReport {
  std::string name;
  bool hasColour = false;
  std::array<float, 3> colour{};
  int solids = 0;
  int faces = 0;
  int triangles = 0;
  std::vector<EntityReport> children;
};

struct ModuleReport {
  std::string path;
  std::string format;  // "BREP", "IGES" or "STEP"
  std::vector<EntityReport> entities;
  struct Totals {
    int entities = 0;
    int solids = 0;
    int faces = 0;
    int triangles = 0;
    int names = 0;    // distinct entity names
    int colours = 0;  // distinct colours of entities and of their faces' own appearances
  } totals;
  // Milliseconds. The module's load is one step; read and transfer are those of OCCT's own reader
  // on the same file, timed after it, and the node trees the rest of the module's load.
  struct Times {
    double read = 0;
    double transfer = 0;
    double nodes = 0;
    double tessellation = 0;
  } times;

  // Starts the module (once per process), loads the file into a new host model through the
  // model layer and tessellates every B-rep geometry once. Throws std::runtime_error with a
  // one-line message for a missing file, a format other than BREP, IGES or STEP, or a file the
  // module cannot read.
  static ModuleReport Load(const std::string& path);

  void PrintText(std::ostream& out) const;
  void PrintJson(std::ostream& out) const;
};

}  // namespace QV
