// The host application's report of a file loaded through the module.
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include <IGESControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "host/app/ModuleReport.h"

namespace {

using QV::EntityReport;
using QV::ModuleReport;

std::string Data(const char* relative) { return std::string(QV_OCCT_DATA_DIR) + "/" + relative; }

// The map treats shapes as the same when they share geometry and location, whatever their
// orientation. A face between two solids therefore counts once, while a part placed at two
// locations counts its faces twice.
int Faces(const TopoDS_Shape& shape) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, TopAbs_FACE, map);
  return map.Extent();
}

// OCCT's own face count of a STEP or IGES file, all roots transferred.
int OcctFaces(const std::string& path, bool step) {
  if (step) {
    STEPControl_Reader reader;
    // No face total can be -1, so a failed read shows up as a mismatch in the calling test.
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return -1;
    reader.TransferRoots();
    return Faces(reader.OneShape());
  }
  IGESControl_Reader reader;
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return -1;
  reader.TransferRoots();
  return Faces(reader.OneShape());
}

// Visits a parent before its children, and a part once for each place it has in the tree.
void ForEach(const std::vector<EntityReport>& entities, const std::function<void(const EntityReport&)>& f) {
  for (const EntityReport& e : entities) {
    f(e);
    ForEach(e.children, f);
  }
}

// A file of the test's own; removed when the test ends.
struct TempFile {
  std::string path;
  // The process id keeps test processes running side by side apart, and the given name stays last
  // so that its extension survives.
  TempFile(const std::string& name, const std::string& text)
      : path(::testing::TempDir() + "qvreport_" + std::to_string(::getpid()) + "_" + name) {
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before a test loads the path.
    std::ofstream(path) << text;
  }
  ~TempFile() { std::remove(path.c_str()); }
};

TEST(ModuleReport_Load, TheSampleAssemblyWithNamesColoursAndSharedParts) {
#ifndef QV_SAMPLE_ASSEMBLY
  GTEST_SKIP() << "the sample assembly (gmsh-doc) is not installed";
#else
  const ModuleReport r = ModuleReport::Load(QV_SAMPLE_ASSEMBLY);
  EXPECT_EQ(r.format, "STEP");
  // ASSERT rather than EXPECT: the next lines index the first entity, so the test must stop here
  // when there is none.
  ASSERT_EQ(r.entities.size(), 1u);
  EXPECT_EQ(r.entities[0].name, "as1");
  EXPECT_EQ(r.entities[0].faces, 0);  // an assembly has no shape of its own
  EXPECT_EQ(r.totals.colours, 5);
  EXPECT_GE(r.totals.names, 5);

  // Totals are the sums over the tree; a part has the same faces and triangles in each placement.
  int entities = 0, solids = 0, faces = 0, triangles = 0;
  // Name of a part to the face and triangle counts of its first placement.
  std::map<std::string, std::pair<int, int> > parts;
  ForEach(r.entities, [&](const EntityReport& e) {
    ++entities;
    solids += e.solids;
    faces += e.faces;
    triangles += e.triangles;
    // The sums above already include this entity. One without solids must be a group with
    // children, and it leaves here because the colour and mesh checks hold for parts only.
    if (e.solids == 0) {
      EXPECT_FALSE(e.children.empty()) << e.name;
      return;
    }
    EXPECT_TRUE(e.hasColour) << e.name;
    EXPECT_GT(e.triangles, 0) << e.name;
    // emplace keeps an existing entry, so a repeated name leaves the first placement's counts in
    // place and they are compared below.
    const auto [it, first] = parts.emplace(e.name, std::make_pair(e.faces, e.triangles));
    if (!first) {
      EXPECT_EQ(it->second, std::make_pair(e.faces, e.triangles)) << e.name;
    }
  });
  EXPECT_EQ(r.totals.entities, entities);
  EXPECT_EQ(r.totals.solids, solids);
  EXPECT_EQ(r.totals.faces, faces);
  EXPECT_EQ(r.totals.triangles, triangles);
  // One single-solid part placed twice adds 2 to solids but 1 to parts, so the strict comparison
  // fails if no part is shared.
  EXPECT_GT(solids, int(parts.size()));  // parts placed more than once count once per placement
  // Both sides count per placement: the tree repeats a shared part, and the face map separates
  // faces by location.
  EXPECT_EQ(faces, OcctFaces(QV_SAMPLE_ASSEMBLY, true));
  for (double t : {r.times.read, r.times.transfer, r.times.nodes, r.times.tessellation}) EXPECT_GE(t, 0.0);
#endif
}

TEST(ModuleReport_Load, OcctDataFilesWithOcctsFaceCounts) {
  struct Row {
    const char* file;
    const char* format;
    int occtFaces;  // -1: OCCT's STEP or IGES reader gives the count
  } rows[] = {
      {"step/screw.step", "STEP", -1}, {"step/linkrods.step", "STEP", -1}, {"iges/hammer.iges", "IGES", -1},
      {"occ/bottle.brep", "BREP", 71}, {"occ/Top.brep", "BREP", 324},  // fails OCCT's validity test, and is loaded all
                                                                       // the same
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    const ModuleReport r = ModuleReport::Load(Data(row.file));
    EXPECT_EQ(r.format, row.format);
    // A count of 0 or more is used as it stands, so the BREP rows (71 and 324) never reach
    // OcctFaces, which knows only the STEP and IGES readers. For -1 the reported format picks the
    // reader.
    const int expected = row.occtFaces >= 0 ? row.occtFaces : OcctFaces(Data(row.file), r.format == "STEP");
    EXPECT_EQ(r.totals.faces, expected);
    EXPECT_GT(r.totals.triangles, 0);
    EXPECT_GE(r.totals.entities, 1);
  }
}

TEST(ModuleReport_Load, FilesThatCannotBeReadGiveOneLine) {
  // A STEP file of valid syntax without a shape (OCCT's parser leaks the text of a syntax error).
  const TempFile brep("bad.brep", "garbage\n"), iges("bad.iges", "garbage\n"), other("notes.txt", "text\n"),
      step("empty.step",
           "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('p','',(''),(''),'','','');\n"
           "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n"
           "#1=APPLICATION_CONTEXT('x');\nENDSEC;\nEND-ISO-10303-21;\n");
  struct Row {
    // An owned string, since the folder row takes its path from a temporary.
    std::string path;
    const char* message;
  } rows[] = {
      {brep.path, "cannot read"},  // the module answers true; the failure is on the error state
      {step.path, "cannot read"},
      {iges.path, "cannot read"},
      {"/nonexistent/none.step", "no such file"},
      {::testing::TempDir(), "no such file"},  // a folder
      {other.path, "not a BREP, IGES or STEP file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    try {
      ModuleReport::Load(row.path);
      // Reached only when Load returns without throwing. It records the failure and lets the
      // remaining rows run; an exception of a type other than runtime_error would end the test.
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      // Position 0 means that the text starts with the expected message; what follows it is left
      // open.
      EXPECT_EQ(what.find(row.message), 0u) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
  }
  // A readable file loads afterwards as before.
  EXPECT_EQ(ModuleReport::Load(Data("occ/bottle.brep")).totals.faces, 71);
}

// ---- Printing --------------------------------------------------------------------------------

ModuleReport Sample() {
  // Filled by hand without loading anything, so the printing tests depend on no data file or
  // mesher.
  ModuleReport r;
  // The quotes and the backslash here, and the tab in the part's name, are the characters that
  // JSON must escape and plain text prints as they are.
  r.path = "a \"quoted\"\\path.step";
  r.format = "STEP";
  EntityReport top;
  top.name = "top";
  EntityReport part;
  part.name = "part\tone";
  // Only the part gets a colour; the top entity keeps its default and so covers the output for no
  // colour.
  part.hasColour = true;
  part.colour = {1.0f, 0.5f, 0.0f};
  part.solids = 1;
  part.faces = 6;
  part.triangles = 12;
  top.children = {part, part};
  r.entities = {top};
  // In the order entities, solids, faces, triangles, names, colours. The two equal parts give 2 x
  // 6 = 12 faces and 2 x 12 = 24 triangles, while their shared name and colour count once: 2 names
  // with "top", 1 colour.
  r.totals = {3, 2, 12, 24, 2, 1};
  r.times = {1.5, 2.25, 3.0, 4.125};
  return r;
}

TEST(ModuleReport_Print, TextListsTheTreeTotalsAndTimes) {
  std::ostringstream out;
  Sample().PrintText(out);
  // The whole text is compared, so spacing and line order are fixed too. Times have one decimal:
  // 2.25 is exact in binary and its tie rounds to the even digit, giving 2.2, and 4.125 gives 4.1.
  EXPECT_EQ(out.str(),
            "file: a \"quoted\"\\path.step\n"
            "format: STEP\n"
            "entities:\n"
            "  top  colour none  solids 0  faces 0  triangles 0\n"
            "    part\tone  colour (1.000, 0.500, 0.000)  solids 1  faces 6  triangles 12\n"
            "    part\tone  colour (1.000, 0.500, 0.000)  solids 1  faces 6  triangles 12\n"
            "totals: entities 3, solids 2, faces 12, triangles 24, names 2, colours 1\n"
            "times (ms): read 1.5, transfer 2.2, nodes 3.0, tessellation 4.1\n");
}

TEST(ModuleReport_Print, JsonHasTheDocumentsKeysWithTextsEscaped) {
  std::ostringstream out;
  Sample().PrintJson(out);
  const std::string json = out.str();
  for (const char* part :
       {"\"file\": \"a \\\"quoted\\\"\\\\path.step\"", "\"format\": \"STEP\"", "\"name\": \"top\", \"colour\": null",
        "\"name\": \"part\\u0009one\", \"colour\": [1.000, 0.500, 0.000], \"solids\": 1, \"faces\": 6, "
        "\"triangles\": 12, \"children\": []",
        "\"totals\": {\"entities\": 3, \"solids\": 2, \"faces\": 12, \"triangles\": 24, \"names\": 2, \"colours\": 1}",
        "\"times_ms\": {\"read\": 1.500, \"transfer\": 2.250, \"nodes\": 3.000, \"tessellation\": 4.125}"})
    EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
}

}  // namespace
