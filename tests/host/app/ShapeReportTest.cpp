/*
 * Checks the counts, volume and bounding box of a shape report against a box built in memory, then
 * against real BREP and STEP files, where just lower limits and the printed format line are known.
 * Loading must throw std::runtime_error for a missing path and for an IGES file. The file cases
 * read below QV_OCCT_DATA_DIR, so that data has to be present.
 */
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>

#include "host/app/ShapeReport.h"

TEST(ShapeReport, MeasuresABox) {
  const QV::ShapeReport r = QV::ShapeReport::FromShape(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
  EXPECT_EQ(r.solids, 1);
  EXPECT_EQ(r.faces, 6);
  EXPECT_EQ(r.edges, 12);
  EXPECT_EQ(r.vertices, 8);
  EXPECT_NEAR(r.volume, 6000, 1e-6);
  ASSERT_FALSE(r.boxEmpty);
  // The box holds three minima and then three maxima, so entry i + 3 minus entry i is an extent.
  EXPECT_NEAR(r.box[3] - r.box[0], 10, 1e-6);
  EXPECT_NEAR(r.box[5] - r.box[2], 30, 1e-6);
}

TEST(ShapeReport, ReadsRealBrepAndStepFiles) {
  struct Row {
    const char* file;
    const char* format;
    int solids;
  } rows[] = {
      {"/occ/bottle.brep", "BREP", 1},
      {"/occ/Motor-c.brep", "BREP", 1},
      {"/step/screw.step", "STEP", 1},
      {"/step/linkrods.step", "STEP", 1},
  };
  for (const Row& row : rows) {
    const QV::ShapeReport r = QV::ShapeReport::FromFile(std::string(QV_OCCT_DATA_DIR) + row.file);
    EXPECT_EQ(r.format, row.format) << row.file;
    EXPECT_GE(r.solids, row.solids) << row.file;
    EXPECT_GT(r.faces, 0) << row.file;
    EXPECT_GT(r.volume, 0) << row.file;
    std::ostringstream out;
    r.Print(out);
    EXPECT_NE(out.str().find(std::string("format: ") + row.format + "\n"), std::string::npos);
  }
}

TEST(ShapeReport, RefusesMissingAndUnknownFiles) {
  EXPECT_THROW(QV::ShapeReport::FromFile("/nonexistent/file.brep"), std::runtime_error);
  EXPECT_THROW(QV::ShapeReport::FromFile(std::string(QV_OCCT_DATA_DIR) + "/iges/bearing.iges"), std::runtime_error);
}
