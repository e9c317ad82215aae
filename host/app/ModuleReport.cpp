/*
 * Loads one CAD file through the module and gathers a tree of entity figures, totals and step
 * times, which can be printed as text or JSON. Load checks the path and format, fills a new model,
 * reads the file again with plain OCCT to split up the time, meshes the geometries and last walks
 * the entity tree. Meshing must come before the walk, because TreeWalk looks up the triangle
 * counts that step stores. The printers use only the stored figures, so a report stays printable
 * after its model is released.
 */
#include "host/app/ModuleReport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>

#include <sys/stat.h>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_Data.hxx>
#include <TDF_Label.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFApp_Application.hxx>

#include "host/meshcore/MeshBufferedFlat.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "host/model/StateGeom.h"
#include "host/planar/Appearance.h"
#include "host/tessel/Triangulation.h"
#include "module/core/DynaModuleDerezizo.h"
#include "module/exchange/DataExchManagerRV.h"
#include "module/model/ModelRV.h"
#include "platform/mfc/core/CString.h"
#include "platform/win/fs/NativePath.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/mesh/OccTriangulator.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The host starts the module once, as it does when it loads the module file.
void StartModule() {
  // A local static is initialised on the first call only, so further loads in the process do not
  // start the module again. The comma expression just gives the bool a value after the call.
  static const bool started = (dynaModuleDerezizo.StartTW_OCC_AppDll(), true);
  (void)started;
}

// The host model of one load; released at the end of the report.
struct ModelHolder {
  Model* model = new Model;
  // Load can leave by an exception at several points; the destructor releases the model on each of
  // them.
  ~ModelHolder() { model->Release(); }
  ModelHolder() = default;
  // Two holders of one model would release it twice, so copying is ruled out.
  ModelHolder(const ModelHolder&) = delete;
  ModelHolder& operator=(const ModelHolder&) = delete;
};

// Counts distinct sub-shapes, so a face shared by two solids counts once; a null shape gives 0.
int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
  if (shape.IsNull()) return 0;
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, kind, map);
  return map.Extent();
}

// The triangles of the patches of a triangulation and of its parts.
int Triangles(const Triangulation* triangulation) {
  // Null, or a triangulation of another kind, fails both casts and gives 0.
  if (const auto* surfaces = dynamic_cast<const SurfaceTriangulation*>(triangulation)) {
    int n = 0;
    for (int i = 0; i < surfaces->GetPatchCount(); ++i) n += surfaces->GetPatch(i)->GetMesh().GetSimplexCount();
    return n;
  }
  if (const auto* multi = dynamic_cast<const TriangulationMultiDim*>(triangulation)) {
    int n = 0;
    // Parts may themselves be sets, hence the recursion: parts of 12 and 2 triangles give 14.
    for (int i = 0; i < multi->GetCount(); ++i) n += Triangles(multi->Get(i));
    return n;
  }
  return 0;
}

// Null when the entity has no geometry or one of another kind; callers test for it.
BRepGeometry* BRepOf(Entity* entity) { return dynamic_cast<BRepGeometry*>(entity->GetGeometry()); }

// Colours compared to three decimals.
using ColourKey = std::tuple<long, long, long>;
// Rounding to thousandths makes nearly equal floats one key: 0.50004 and 0.49996 both become 500,
// while 0.501 becomes 501.
ColourKey KeyOf(const std::array<float, 3>& c) {
  return ColourKey(std::lround(c[0] * 1000), std::lround(c[1] * 1000), std::lround(c[2] * 1000));
}

std::array<float, 3> ColourOf(const Appearance* appearance) {
  // The start values are what is reported if GetColor writes nothing. The fourth value is not
  // passed on.
  float rgba[4] = {0, 0, 0, 1};
  appearance->GetColor(rgba);
  return {rgba[0], rgba[1], rgba[2]};
}

// Walks the model's entity tree once: the report of each entity, the totals, and the triangles of
// each B-rep geometry (instances of a part share one geometry, which is tessellated once).
struct TreeWalk {
  explicit TreeWalk(ModuleReport::Totals& t) : totals(t) {}

  // Refers to the totals inside the report, so the report has to outlive the walk.
  ModuleReport::Totals& totals;
  // Filled by Load before the walk begins.
  std::map<BRepGeometry*, int> triangles;
  std::set<std::string> names;
  std::set<ColourKey> colours;
  // Geometries whose face colours were already gathered, so that further instances skip that step.
  std::set<BRepGeometry*> facesSeen;

  // Adds the entity's own figures to the totals and then goes down to its children. The figures in
  // a returned report are the entity's own; those of its children are not summed into it.
  EntityReport Walk(Entity* entity) {
    EntityReport r;
    r.name = entity->GetName();
    // Unnamed entities do not count as a name, and the set counts a repeated name once.
    if (!r.name.empty()) names.insert(r.name);
    if (const Appearance* material = entity->GetMaterial(false)) {
      r.hasColour = true;
      r.colour = ColourOf(material);
      colours.insert(KeyOf(r.colour));
    }
    if (BRepGeometry* geometry = BRepOf(entity)) {
      r.solids = Count(geometry->TDS(), TopAbs_SOLID);
      r.faces = Count(geometry->TDS(), TopAbs_FACE);
      // An instance counts its geometry's triangles again: a part of 100 triangles placed three
      // times adds 300 to the totals, though it was meshed once. A geometry missing from the map
      // gives 0.
      r.triangles = triangles[geometry];
      // The second member of insert's result is true only on the first visit to this geometry.
      if (ShapeQv* root = geometry->GetShapeQv(); root && facesSeen.insert(geometry).second) {
        std::vector<FaceQv*> faces;
        root->ListFaces(faces);
        for (FaceQv* face : faces)
          if (const Appearance* own = face->GetAppearance(false)) colours.insert(KeyOf(ColourOf(own)));
      }
    }
    ++totals.entities;
    totals.solids += r.solids;
    totals.faces += r.faces;
    totals.triangles += r.triangles;
    for (int i = 0; i < entity->GetChildCount(false); ++i) r.children.push_back(Walk(entity->GetChild(i)));
    return r;
  }
};

// OCCT's own read and transfer of the file, for the times of those two steps.
void TimeOcctReader(const std::string& native, ECADFormat format, ModuleReport::Times& times) {
  // BREP has no separate transfer step: the one call yields the shape, and times.transfer is left
  // as it was.
  if (format == ECADFormat_BREP) {
    const Clock::time_point start = Clock::now();
    std::ifstream in(native);
    TopoDS_Shape shape;
    BRep_Builder builder;
    BRepTools::Read(shape, in, builder);
    times.read = MsSince(start);
    return;
  }
  const Handle(XCAFApp_Application) app = XCAFApp_Application::GetApplication();
  Handle(TDocStd_Document) document;
  app->NewDocument("MDTV-XCAF", document);
  // A generic lambda serves both reader types, whose calls have the same names.
  auto run = [&](auto& reader) {
    reader.SetColorMode(true);
    reader.SetNameMode(true);
    Clock::time_point start = Clock::now();
    const bool read = reader.ReadFile(native.c_str()) == IFSelect_RetDone;
    times.read = MsSince(start);
    // Leaves only the lambda, so the document is still closed and cleared below; times.transfer is
    // left untouched.
    if (!read) return;
    // The clock restarts here, so the transfer time does not include the read.
    start = Clock::now();
    reader.Transfer(document);
    times.transfer = MsSince(start);
  };
  if (format == ECADFormat_STEP) {
    STEPCAFControl_Reader reader;
    run(reader);
  } else {
    IGESCAFControl_Reader reader;
    run(reader);
  }
  // A read document's layer graph holds itself in cycles: its attributes go after the close.
  app->Close(document);
  document->GetData()->Root().ForgetAllAttributes(true);
}

// Null marks a format the report does not handle; Load uses that as its test.
const char* FormatName(ECADFormat format) {
  switch (format) {
    case ECADFormat_STEP:
      return "STEP";
    case ECADFormat_IGES:
      return "IGES";
    case ECADFormat_BREP:
      return "BREP";
    default:
      return nullptr;
  }
}

// ---- Printing --------------------------------------------------------------------------------

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    // Where char is signed, a byte above 127 would be negative and be taken for a control
    // character below.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      // Room for the backslash, the u, four hex digits and the closing null, 7 bytes in all.
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", c);
      out += esc;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// The caller picks the brackets: (0.500, 0.250, 1.000) in text, square ones to make a JSON array.
// Without a colour the text is empty, so callers test hasColour first and write their own word for
// it.
std::string ColourText(const EntityReport& e, const char* open, const char* close) {
  if (!e.hasColour) return "";
  return std::string(open) + Fixed(e.colour[0], 3) + ", " + Fixed(e.colour[1], 3) + ", " + Fixed(e.colour[2], 3) +
         close;
}

void PrintEntityText(std::ostream& out, const EntityReport& e, int depth) {
  // The indent is 2 spaces at depth 0 and 2 more per level, so a grandchild of a top entity starts
  // after 6.
  out << std::string(size_t(2 + 2 * depth), ' ') << (e.name.empty() ? "(unnamed)" : e.name);
  out << "  colour " << (e.hasColour ? ColourText(e, "(", ")") : std::string("none"));
  out << "  solids " << e.solids << "  faces " << e.faces << "  triangles " << e.triangles << "\n";
  for (const EntityReport& child : e.children) PrintEntityText(out, child, depth + 1);
}

void PrintEntityJson(std::ostream& out, const EntityReport& e, int depth) {
  const std::string pad(size_t(2 * depth), ' ');
  // An absent colour is written as a bare null, not as a string, so readers can tell it from an
  // array.
  out << pad << "{\"name\": " << JsonString(e.name)
      << ", \"colour\": " << (e.hasColour ? ColourText(e, "[", "]") : "null") << ", \"solids\": " << e.solids
      << ", \"faces\": " << e.faces << ", \"triangles\": " << e.triangles << ", \"children\": [";
  // Without children the brackets close on the same line; otherwise each child gets its own line
  // and the closing bracket is padded to this entity's indent.
  if (!e.children.empty()) {
    out << "\n";
    for (size_t i = 0; i < e.children.size(); ++i) {
      PrintEntityJson(out, e.children[i], depth + 1);
      // The caller writes the separator, because only it knows whether another entity follows; a
      // comma after the last would not be valid JSON.
      out << (i + 1 < e.children.size() ? ",\n" : "\n");
    }
    out << pad;
  }
  out << "]}";
}

}  // namespace

// Throws std::runtime_error, with the path as given, when the file is missing, of another format
// or not loadable.
ModuleReport ModuleReport::Load(const std::string& path) {
  const std::string native = ToNativePath(path);
  struct stat st;
  // S_ISREG turns away folders and devices, which stat also finds.
  if (native.empty() || ::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    throw std::runtime_error("no such file: " + path);
  CString cpath(path.c_str());
  const ECADFormat format = DataExchManagerRV::DetectType(cpath);
  // Checked before the module starts and a model is made, so an unsupported file ends here at
  // little cost.
  if (!FormatName(format)) throw std::runtime_error("not a BREP, IGES or STEP file: " + path);

  StartModule();
  ModuleReport report;
  report.path = path;
  report.format = FormatName(format);

  ModelHolder holder;
  ModelRV* layer = ModelRV::GetEx(holder.model, true);
  if (!layer) throw std::runtime_error("the module did not take the model: " + path);
  // The error state is shared, and an error left by earlier work would be reported below as the
  // reason for this failure.
  theState.ClearErrors();
  const Clock::time_point start = Clock::now();
  const bool loaded = layer->Load(cpath, false);
  const double loadMs = MsSince(start);
  // A BREP file that cannot be read is answered true with the failure on the error state; a shape
  // that was read but fails OCCT's validity test leaves a notice there too, and is loaded all the
  // same.
  EntityList& top = holder.model->GetEntityList();
  if (!loaded || top.empty()) {
    // The error state's last text comes first; without one, the load result tells a file with no
    // shapes from one that was not read.
    const std::string why = theState.GetErrorCount() > 0 ? theState.GetLastError().text
                            : loaded                     ? "no shapes in the file"
                                                         : "the file was not read";
    // The message is already copied into why, so clearing the state does not lose it.
    theState.ClearErrors();
    throw std::runtime_error("cannot read " + path + ": " + why);
  }
  theState.ClearErrors();

  // A second read of the file, done for its times alone; its shapes are not used.
  TimeOcctReader(native, format, report.times);
  // What the module's load took beyond OCCT's two steps: 500 ms with 300 for read and 120 for
  // transfer leaves 80. The figures come from separate runs, so the difference can fall below zero
  // and is then reported as 0.
  report.times.nodes = std::max(0.0, loadMs - report.times.read - report.times.transfer);

  TreeWalk walk(report.totals);
  EntityList all;
  holder.model->ListEntitiesFlat(all);
  const Clock::time_point meshing = Clock::now();
  for (Entity* entity : all) {
    BRepGeometry* geometry = BRepOf(entity);
    // Instances share a geometry, so it is meshed with the first entity that uses it and skipped
    // for the others.
    if (!geometry || walk.triangles.count(geometry)) continue;
    OccTriangulator triangulator(geometry);
    const std::unique_ptr<Triangulation> triangulation(triangulator.CreateTriangulation(entity));
    // Only the count is kept; the mesh itself is freed at the end of each pass.
    walk.triangles[geometry] = Triangles(triangulation.get());
  }
  report.times.tessellation = MsSince(meshing);

  // Only the top entities are passed, since Walk reaches the children itself; the flat list would
  // count nested entities more than once.
  for (Entity* entity : top) report.entities.push_back(walk.Walk(entity));
  // The sets are complete only after the last walk, so their sizes are taken here.
  report.totals.names = int(walk.names.size());
  report.totals.colours = int(walk.colours.size());
  return report;
}

void ModuleReport::PrintText(std::ostream& out) const {
  out << "file: " << path << "\n";
  out << "format: " << format << "\n";
  out << "entities:\n";
  for (const EntityReport& e : entities) PrintEntityText(out, e, 0);
  out << "totals: entities " << totals.entities << ", solids " << totals.solids << ", faces " << totals.faces
      << ", triangles " << totals.triangles << ", names " << totals.names << ", colours " << totals.colours << "\n";
  // Times have one decimal here and three in the JSON: 12.3456 prints as 12.3 and 12.346.
  out << "times (ms): read " << Fixed(times.read, 1) << ", transfer " << Fixed(times.transfer, 1) << ", nodes "
      << Fixed(times.nodes, 1) << ", tessellation " << Fixed(times.tessellation, 1) << "\n";
}

void ModuleReport::PrintJson(std::ostream& out) const {
  out << "{\n  \"file\": " << JsonString(path) << ",\n  \"format\": " << JsonString(format) << ",\n  \"entities\": [";
  if (!entities.empty()) {
    out << "\n";
    for (size_t i = 0; i < entities.size(); ++i) {
      // Depth 2 indents the entities by 4 spaces, one level inside the array's own line.
      PrintEntityJson(out, entities[i], 2);
      out << (i + 1 < entities.size() ? ",\n" : "\n");
    }
    out << "  ";
  }
  out << "],\n  \"totals\": {\"entities\": " << totals.entities << ", \"solids\": " << totals.solids
      << ", \"faces\": " << totals.faces << ", \"triangles\": " << totals.triangles << ", \"names\": " << totals.names
      << ", \"colours\": " << totals.colours << "},\n";
  out << "  \"times_ms\": {\"read\": " << Fixed(times.read, 3) << ", \"transfer\": " << Fixed(times.transfer, 3)
      << ", \"nodes\": " << Fixed(times.nodes, 3) << ", \"tessellation\": " << Fixed(times.tessellation, 3) << "}\n}\n";
}

}  // namespace QV
