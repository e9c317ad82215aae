/*
 * Compares two ways of loading the same exchange files and prints the times in milliseconds per
 * file and summed. For each path LoadRoad runs ReadXcaf three times through Best, then LoadModule
 * three times, and keeps the smallest time of each. LoadModule makes a new model for each run and
 * releases it afterwards, so no run starts from a model already filled. The counts in a row come
 * from the last module run.
 */
#include "bench/LoadRoadBench.h"

#include <cstdio>
#include <exception>
#include <string>

#include <IGESCAFControl_Reader.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>

#include "bench/BenchSupport.h"
#include "host/model/Entity.h"
#include "host/model/Model.h"
#include "module/model/ModelRV.h"
#include "platform/mfc/core/CString.h"
#include "shape/geometry/BRepGeometry.h"

namespace qvbench {

namespace {

bool IsStep(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".step" || ext == ".stp";
}

// OCCT's own road: the file read and transferred into a new XCAF document, which is then closed.
bool ReadXcaf(const fs::path& path) {
  const Handle(XCAFApp_Application) app = XCAFApp_Application::GetApplication();
  Handle(TDocStd_Document) document;
  app->NewDocument("MDTV.XCAF", document);
  bool ok = false;
  // Whatever is not STEP goes to the IGES reader, so the caller has to pass files of these two
  // kinds.
  if (IsStep(path)) {
    STEPCAFControl_Reader reader;
    reader.SetColorMode(true);
    ok = reader.ReadFile(path.string().c_str()) == IFSelect_RetDone && reader.Transfer(document);
  } else {
    IGESCAFControl_Reader reader;
    reader.SetColorMode(true);
    reader.SetNameMode(true);
    reader.SetLayerMode(true);
    ok = reader.ReadFile(path.string().c_str()) == IFSelect_RetDone && reader.Transfer(document);
  }
  // The application is shared by the whole process and keeps track of its open documents; without
  // the close each timed run would leave one behind.
  app->Close(document);
  return ok;
}

// The defaults describe a failed load: they stay when no layer is answered, and ok also stays
// false when Load throws.
struct Loaded {
  bool ok = false;
  int entities = 0;
  int faces = 0;
};

// The module's road: a new model bound to the stand-alone document, then ModelRV::Load; the
// binding is not timed.
Loaded LoadModule(const fs::path& path, double& seconds) {
  Loaded out;
  auto* model = new QV::Model;
  QV::ModelRV* layer = QV::ModelRV::GetEx(model, true);
  if (layer) {
    CString file(path.string().c_str());
    const auto start = std::chrono::steady_clock::now();
    try {
      out.ok = layer->Load(file, false);
    } catch (const Standard_Failure& f) {
      std::printf("    load failed: %s: %s\n", f.DynamicType()->Name(), f.GetMessageString());
    } catch (const std::exception& e) {
      std::printf("    load failed: %s\n", e.what());
    }
    // Read before the listing and counting below, so those do not add to the load time.
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QV::EntityList flat;
    model->ListEntitiesFlat(flat);
    out.entities = int(flat.size());
    // Faces are counted per entity: a geometry of 6 faces used by two entities adds 12.
    for (QV::Entity* e : flat)
      if (auto* g = dynamic_cast<QV::BRepGeometry*>(e->GetGeometry())) out.faces += CountOf(g->TDS(), TopAbs_FACE);
  }
  model->Release();
  return out;
}

}  // namespace

void LoadRoad(const std::vector<fs::path>& files) {
  std::printf("\nLoad road: ModelRV::Load (entities, node trees, names, colours) against OCCT's XCAF read\n");
  std::printf("  %-28s %8s %8s %12s %12s %8s\n", "file", "entities", "faces", "XCAF ms", "module ms", "ratio");
  double totalXcaf = 0, totalModule = 0;
  for (const fs::path& path : files) {
    const double xcaf = Best(3, [&] { ReadXcaf(path); });
    double module = 1e300;
    Loaded loaded;
    for (int run = 0; run < 3; ++run) {
      double seconds = 0;
      loaded = LoadModule(path, seconds);
      module = std::min(module, seconds);
    }
    // A file that did not load stays out of both sums, so the totals compare the same set of
    // files.
    if (!loaded.ok) {
      std::printf("  %-28s not loaded\n", path.filename().string().c_str());
      continue;
    }
    totalXcaf += xcaf;
    totalModule += module;
    std::printf("  %-28s %8d %8d %12.1f %12.1f %8.2f\n", path.filename().string().c_str(), loaded.entities,
                loaded.faces, xcaf * 1e3, module * 1e3, module / xcaf);
  }
  // With no file loaded the sum is 0 and the ratio could not be formed, so the row is left out. It
  // is a ratio of sums: 10 and 100 ms against 20 and 110 ms give 130 / 110 = 1.18, so large files
  // weigh more.
  if (totalXcaf > 0)
    std::printf("  %-28s %8s %8s %12.1f %12.1f %8.2f\n", "total", "", "", totalXcaf * 1e3, totalModule * 1e3,
                totalModule / totalXcaf);
}

}  // namespace qvbench
