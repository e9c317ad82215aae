/*
 * Reads a BREP or STEP file into one OCCT shape and measures it. FromFile gets the shape from
 * ReadCadFile, hands it to FromShape for the counts, box and volume, then adds the path and
 * format, which a report made by FromShape alone leaves empty. A failed read throws before any
 * measuring begins.
 */
#include "host/app/ShapeReport.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

namespace QV {
namespace {
std::string LowerExtension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  // A dot before the last slash belongs to a directory: "/a.b/part" gives an empty extension,
  // while "/a.b/Part.STP" gives "stp".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  std::string ext = path.substr(dot + 1);
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char may hold.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

// The map keeps each sub-shape once, so an edge shared by two faces counts once: a box has 12
// edges here, not the 24 met face by face.
int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, type, map);
  return map.Extent();
}
}  // namespace

TopoDS_Shape ReadCadFile(const std::string& path, std::string* format) {
  if (!std::ifstream(path).good()) throw std::runtime_error("cannot open " + path);
  const std::string ext = LowerExtension(path);
  TopoDS_Shape shape;
  if (ext == "brep" || ext == "brp" || ext == "rle") {
    BRep_Builder builder;
    if (!BRepTools::Read(shape, path.c_str(), builder) || shape.IsNull())
      throw std::runtime_error("not a readable BREP file: " + path);
    if (format) *format = "BREP";
  } else if (ext == "step" || ext == "stp") {
    STEPControl_Reader reader;
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
      throw std::runtime_error("not a readable STEP file: " + path);
    // OneShape gathers the results of the transferred roots, into a compound when there are
    // several, so the transfer must come first.
    reader.TransferRoots();
    shape = reader.OneShape();
    if (shape.IsNull()) throw std::runtime_error("no shape in STEP file: " + path);
    if (format) *format = "STEP";
  } else {
    throw std::runtime_error("unsupported file type (BREP or STEP expected): " + path);
  }
  return shape;
}

ShapeReport ShapeReport::FromShape(const TopoDS_Shape& shape) {
  ShapeReport r;
  r.solids = Count(shape, TopAbs_SOLID);
  r.shells = Count(shape, TopAbs_SHELL);
  r.faces = Count(shape, TopAbs_FACE);
  r.edges = Count(shape, TopAbs_EDGE);
  r.vertices = Count(shape, TopAbs_VERTEX);
  Bnd_Box box;
  BRepBndLib::Add(shape, box);
  r.boxEmpty = box.IsVoid();
  // Bnd_Box::Get throws on a void box, so an empty shape keeps the zeros and boxEmpty tells the
  // reader to ignore them.
  if (!r.boxEmpty) box.Get(r.box[0], r.box[1], r.box[2], r.box[3], r.box[4], r.box[5]);
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  // For volume properties OCCT's "mass" is the volume.
  r.volume = props.Mass();
  return r;
}

ShapeReport ShapeReport::FromFile(const std::string& path) {
  std::string format;
  const TopoDS_Shape shape = ReadCadFile(path, &format);
  ShapeReport r = FromShape(shape);
  r.path = path;
  r.format = format;
  return r;
}

void ShapeReport::Print(std::ostream& out) const {
  char line[256];
  out << "file: " << path << "\n";
  out << "format: " << format << "\n";
  out << "solids: " << solids << "\n";
  out << "shells: " << shells << "\n";
  out << "faces: " << faces << "\n";
  out << "edges: " << edges << "\n";
  out << "vertices: " << vertices << "\n";
  if (boxEmpty) {
    out << "bounding box: empty\n";
  } else {
    std::snprintf(line, sizeof line, "bounding box: (%.6g, %.6g, %.6g) - (%.6g, %.6g, %.6g)\n", box[0], box[1], box[2],
                  box[3], box[4], box[5]);
    out << line;
  }
  std::snprintf(line, sizeof line, "volume: %.6g\n", volume);
  out << line;
}

}  // namespace QV
