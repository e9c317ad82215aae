#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "shape/nodes/ShapeQv.h"
#include "tests/shape/convert/OcctDataFiles.h"
#include "tests/shape/nodes/NodeTestSupport.h"

using namespace QV;

// Every BREP, STEP and IGES file of OCCT's data folder that OCCT reads becomes a node tree with
// one node per distinct OCCT face, edge and vertex (same TShape and location), and releasing the
// root frees the whole tree.
TEST(ShapeQvFiles, EveryDataFileBecomesATreeOfItsOwnShapes) {
  qvtest::SkipUnbuilt([] {
    const std::vector<qvtest::DataFile> files = qvtest::ReadableDataFiles(true);
    ASSERT_GE(files.size(), 40u);
    int iges = 0;
    for (const qvtest::DataFile& file : files) {
      SCOPED_TRACE(file.name);
      iges += qvtest::IsIges(file.name) ? 1 : 0;
      const int64_t live = RefObj::LiveCount();
      {
        qvtest::Held<> root(ShapeQv::Create(file.shape, nullptr, nullptr));
        ASSERT_TRUE(root);
        EXPECT_EQ(root->GetType(), ShapeType_QV(file.shape.ShapeType()));
        for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
          TopTools_IndexedMapOfShape occt;
          TopExp::MapShapes(file.shape, kind, occt);
          std::vector<ShapeQv*> nodes;
          root->ListSubShapes(ShapeType_QV(kind), nodes);
          std::set<int> seen;
          for (ShapeQv* n : nodes) {
            const int index = occt.FindIndex(n->Shape());
            EXPECT_GT(index, 0) << "a node of kind " << kind << " whose shape is not in the file's shape";
            seen.insert(index);
          }
          EXPECT_EQ(int(nodes.size()), occt.Extent()) << "nodes of kind " << kind;
          EXPECT_EQ(int(seen.size()), int(nodes.size())) << "two nodes of kind " << kind << " for one shape";
        }
      }
      EXPECT_EQ(RefObj::LiveCount(), live) << "releasing the root leaves no node alive";
    }
    EXPECT_EQ(iges, 2) << "both IGES files are read";
  });
}
