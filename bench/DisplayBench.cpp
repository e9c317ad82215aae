/*
 * Times two ways of turning one B-rep shape into triangles and polylines and prints a table row
 * for each shape. DisplayRoad feeds two generated shapes and then each readable file to Compare,
 * which runs DisplayRun and PlainRun by turns on the same shape at one deviation, each filling its
 * own Road. A Standard_Failure or std::exception from either run ends that shape's comparison with
 * a printed message, and the next shape still gets its turn.
 */
#include "bench/DisplayBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include "bench/BenchSupport.h"
#include "host/model/Entity.h"
#include "host/model/StateGeom.h"
#include "host/tessel/Triangulation.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/mesh/BRepSampler.h"
#include "shape/mesh/OccTriangulator.h"

namespace qvbench {

namespace {

using Clock = std::chrono::steady_clock;

// Receives what the plain road read, so that no reading is left out.
volatile double g_sink = 0.0;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The time starts above any real one, so std::min takes the first run. The counts are set anew by
// each run, not added up over the runs.
struct Road {
  double seconds = 1e300;  // the best run
  long vertices = 0;       // patch vertices, or triangulation nodes
  long points = 0;         // polyline points
};

// OccTriangulator to host patches and BRepSampler to polylines, on the entity's B-rep geometry.
// The results are freed after the clock stops.
void DisplayRun(QV::Entity* entity, double deviation, Road& road) {
  // The unchecked cast relies on the caller: Compare builds the entity around a BRepGeometry.
  auto* geometry = static_cast<QV::BRepGeometry*>(entity->GetGeometry());
  QV::OccTriangulator triangulator(geometry);
  triangulator.SetDeviation(deviation);
  QV::BRepSampler sampler(geometry);
  sampler.SetDeviation(deviation);
  auto sampling = std::make_unique<QV::CurveSampling>();
  // The converters and the sampling object are made before the clock starts, so only the two
  // conversions are timed.
  const Clock::time_point start = Clock::now();
  std::unique_ptr<QV::Triangulation> surfaces(triangulator.CreateTriangulation(entity));
  sampler.Sample(sampling.get());
  // The clock is read before the counting below, which is not part of the display work.
  road.seconds = std::min(road.seconds, Since(start));

  road.vertices = road.points = 0;
  // One triangulation or a set of parts is brought to the same list. The pointers are borrowed, as
  // surfaces keeps the ownership; a null result fails both casts and counts no vertices.
  std::vector<QV::Triangulation*> parts{surfaces.get()};
  if (auto* multi = dynamic_cast<QV::TriangulationMultiDim*>(surfaces.get())) {
    parts.clear();
    for (int i = 0; i < multi->GetCount(); ++i) parts.push_back(multi->Get(i));
  }
  for (QV::Triangulation* part : parts)
    if (auto* s = dynamic_cast<QV::SurfaceTriangulation*>(part))
      for (int i = 0; i < s->GetPatchCount(); ++i) road.vertices += s->GetPatch(i)->GetMesh().GetVertexCount();
  for (int i = 0; i < sampling->GetStripCount(); ++i) road.points += sampling->GetStrip(i)->GetPointCount();
}

// BRepMesh_IncrementalMesh, every face's triangulation read node by node and triangle by
// triangle, and every edge sampled by GCPnts, as a display without the module would do.
void PlainRun(const TopoDS_Shape& shape, double deviation, Road& road) {
  // The maps are filled before the clock starts and hold a shared face or edge once, so it is read
  // or sampled once.
  TopTools_IndexedMapOfShape faces, edges;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  double sum = 0.0;
  long vertices = 0, points = 0;
  const Clock::time_point start = Clock::now();
  // Drops a triangulation left by earlier meshing, which BRepMesh would otherwise reuse when it is
  // fine enough, making later runs look far too fast.
  BRepTools::Clean(shape, false);
  // The deviation is an absolute length, not relative to edge size, and the mesher runs without
  // parallel work. The angle is the one OccTriangulator publishes, so both roads aim at the same
  // fineness.
  BRepMesh_IncrementalMesh(shape, deviation, false, QV::OccTriangulator::kMeshAngle, false);
  for (int i = 1; i <= faces.Extent(); ++i) {
    TopLoc_Location location;
    const Handle(Poly_Triangulation) t = BRep_Tool::Triangulation(TopoDS::Face(faces(i)), location);
    // A face that could not be meshed has no triangulation and adds nothing.
    if (t.IsNull()) continue;
    // Nodes are stored in the face's own frame; the location moves them to where the face lies in
    // the shape.
    const gp_Trsf place = location.Transformation();
    for (int n = 1; n <= t->NbNodes(); ++n) sum += t->Node(n).Transformed(place).X();
    for (int k = 1; k <= t->NbTriangles(); ++k) sum += t->Triangle(k).Value(1);
    vertices += t->NbNodes();
  }
  for (int i = 1; i <= edges.Extent(); ++i) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
    // A degenerated edge, such as the one at a cone's apex, has no 3D curve to sample.
    if (BRep_Tool::Degenerated(edge)) continue;
    BRepAdaptor_Curve curve(edge);
    GCPnts_TangentialDeflection sampler(curve, QV::OccTriangulator::kMeshAngle, deviation);
    for (int n = 1; n <= sampler.NbPoints(); ++n) sum += sampler.Value(n).X();
    points += sampler.NbPoints();
  }
  road.seconds = std::min(road.seconds, Since(start));
  road.vertices = vertices;
  road.points = points;
  g_sink = sum;
}

// The two roads on one shape, taking turns, best of `runs` each; false when the display road
// failed (the reason printed).
bool Compare(const std::string& name, const TopoDS_Shape& shape, int runs) {
  // The entity is given back by the Release at the end, which a caught exception also reaches.
  auto* entity = new QV::Entity(new QV::BRepGeometry(shape));
  const double deviation = QV::theState.GetParametricToMeshDeviation(entity->GetGeometry()->GetSize());
  Road display, plain;
  bool ok = true;
  try {
    // Taking turns spreads a drift in machine load over both roads instead of charging it to one.
    for (int run = 0; run < runs; ++run) {
      DisplayRun(entity, deviation, display);
      PlainRun(shape, deviation, plain);
    }
  } catch (const Standard_Failure& f) {
    std::printf("  %-28s display road failed: %s: %s\n", name.c_str(), f.DynamicType()->Name(), f.GetMessageString());
    ok = false;
  } catch (const std::exception& e) {
    std::printf("  %-28s display road failed: %s\n", name.c_str(), e.what());
    ok = false;
  }
  // Times are turned from seconds to milliseconds. The last column is display over plain: 12 ms
  // against 10 ms prints 1.200, and below 1 the display road was faster.
  if (ok)
    std::printf("  %-28s %7d %10.4f %10ld %10ld %9ld %9ld %10.1f %10.1f %7.3f\n", name.c_str(),
                CountOf(shape, TopAbs_FACE), deviation, display.vertices, plain.vertices, display.points, plain.points,
                display.seconds * 1e3, plain.seconds * 1e3, display.seconds / plain.seconds);
  entity->Release();
  return ok;
}

// A compound of n x n cylinders of radius 1 and height 3, 3 apart: 3 n^2 curved and planar faces.
TopoDS_Shape Cylinders(int n) {
  // With centres 3 apart and radius 1, neighbours keep a gap of 1 and share no topology. For n =
  // 30 this gives 900 cylinders and 2,700 faces.
  BRep_Builder b;
  TopoDS_Compound c;
  b.MakeCompound(c);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      b.Add(c, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(3 * i, 3 * j, 0), gp_Dir(0, 0, 1)), 1, 3).Shape());
  return c;
}

}  // namespace

void DisplayRoad(const std::vector<fs::path>& files) {
  std::printf("\nDisplay road: OccTriangulator and BRepSampler against BRepMesh, reading the triangulations\n");
  std::printf("and GCPnts sampling, at the same deviation (a thousandth of the size) and angle (best of 5)\n");
  std::printf("  %-28s %7s %10s %10s %10s %9s %9s %10s %10s %7s\n", "shape", "faces", "deviation", "vertices", "nodes",
              "points", "GCPnts", "display ms", "plain ms", "ratio");
  // The two shapes differ on purpose of measurement: 10,000 flat faces with shared inner edges,
  // then separate solids with curved sides.
  Compare("grid shell 100 x 100", GridShell(100, 100), 5);
  Compare("30 x 30 cylinders", Cylinders(30), 5);
  for (const fs::path& path : files) {
    const TopoDS_Shape shape = ReadFile(path);
    // A failed read arrives as a null shape; the file gets a line saying so and the table goes on.
    if (shape.IsNull()) {
      std::printf("  %-28s not read by OCCT\n", path.filename().string().c_str());
      continue;
    }
    Compare(path.filename().string(), shape, 5);
  }
  std::printf("  (goal: ratio at most 1.15; vertices equal nodes where every normal is defined)\n");
}

}  // namespace qvbench
