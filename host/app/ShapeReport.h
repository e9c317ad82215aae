#pragma once
// What the host application reports about a CAD file: its topology counts, bounding box and volume.
#include <ostream>
#include <string>

#include <TopoDS_Shape.hxx>

namespace QV {

struct ShapeReport {
  std::string path;
  std::string format;  // "BREP" or "STEP"
  int solids = 0;
  int shells = 0;
  int faces = 0;
  int edges = 0;
  int vertices = 0;
  bool boxEmpty = true;
  double box[6] = {0, 0, 0, 0, 0, 0};  // xmin, ymin, zmin, xmax, ymax, zmax
  double volume = 0;

  // Reads the file (BREP or STEP, chosen by its extension) and measures it. Throws
  // std::runtime_error with a message for a missing file, an unknown extension or a failed read.
  static ShapeReport FromFile(const std::string& path);
  static ShapeReport FromShape(const TopoDS_Shape& shape);
  void Print(std::ostream& out) const;
};

// The shape in a BREP or STEP file.
TopoDS_Shape ReadCadFile(const std::string& path, std::string* format = nullptr);

}  // namespace QV
