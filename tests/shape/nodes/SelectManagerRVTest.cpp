#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>

#include "host/curves/BoxOriented.h"
#include "host/linalg/Frame.h"
#include "host/model/Entity.h"
#include "host/model/Geometry.h"
#include "platform/com/Guid.h"
#include "shape/nodes/SelectManagerRV.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/nodes/VertexQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"

using namespace QV;
using qvtest::RootGeometry;

namespace {

Box Around(const SMat& lo, const SMat& hi) {
  Box b;
  b.Include(lo);
  b.Include(hi);
  return b;
}

// The selection box in global coordinates, seen from above (Z up) or from below (Z down).
BoxOriented Selection(const Box& global, bool fromAbove) {
  Frame f;
  if (!fromAbove) {
    f.SetAxes(0, SMat(1, 0, 0), 1, SMat(0, -1, 0), true);  // Z down; local y and z flipped
    Box local;
    local.Include(SMat(global.GetLower(0), -global.GetUpper(1), -global.GetUpper(2)));
    local.Include(SMat(global.GetUpper(0), -global.GetLower(1), -global.GetLower(2)));
    return BoxOriented(local, f);
  }
  return BoxOriented(global, f);
}

std::set<std::string> Points(const SelectManagerRV::ElementList& list) {
  std::set<std::string> out;
  for (Elemt* e : list) {
    auto* v = dynamic_cast<VertexQv*>(static_cast<ShapeQv*>(e->node));
    if (!v) continue;
    SMat p;
    v->Get(p);
    out.insert(std::to_string(int(p[0])) + "," + std::to_string(int(p[1])) + "," + std::to_string(int(p[2])));
  }
  return out;
}

}  // namespace

// The vertices of a 10x20x30 box inside a selection box whose viewer sees them: the corners'
// average normals must face the viewer, so the hidden side's corners stay out.
TEST(SelectManagerRV_Vertices, CornersInTheBoxThatFaceTheViewer) {
  qvtest::SkipUnbuilt([] {
    ShapeQv* root = ShapeQv::Create(BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(), true);
    ASSERT_TRUE(root);
    Entity* entity = new Entity(new RootGeometry(root));
    root->AttachEntity(entity);
    const std::set<std::string> top = {"0,0,30", "10,0,30", "0,20,30", "10,20,30"};
    const std::set<std::string> bottom = {"0,0,0", "10,0,0", "0,20,0", "10,20,0"};
    struct Row {
      const char* what;
      Box region;
      bool fromAbove;
      std::set<std::string> selected;
    };
    const Row rows[] = {
        {"the top corners seen from above", Around(SMat(-1, -1, 29), SMat(11, 21, 31)), true, top},
        {"the top corners seen from below", Around(SMat(-1, -1, 29), SMat(11, 21, 31)), false, {}},
        {"the bottom corners seen from below", Around(SMat(-1, -1, -1), SMat(11, 21, 1)), false, bottom},
        {"the whole box seen from above", Around(SMat(-1, -1, -1), SMat(11, 21, 31)), true, top},
        {"two top corners", Around(SMat(-1, -1, 29), SMat(11, 1, 31)), true, {"0,0,30", "10,0,30"}},
        {"a corner on the box's side counts", Around(SMat(10, 20, 30), SMat(12, 22, 32)), true, {"10,20,30"}},
    };
    for (const Row& row : rows) {
      BoxOriented box = Selection(row.region, row.fromAbove);
      SelectManagerRV::ElementList list;
      SelectManagerRV::SelectVertices(root, entity->GetFrame(), box, list);
      EXPECT_EQ(Points(list), row.selected) << row.what;
      EXPECT_EQ(size_t(list.GetCount()), row.selected.size()) << row.what << ": each vertex node once";
      for (Elemt* e : list) {
        EXPECT_EQ(e->type, SelectionItem::Vertex);
        EXPECT_EQ(e->entity, entity);
      }
      // Through the entity: type 1 selects vertices.
      SelectManagerRV::ElementList viaEntity;
      SelectManagerRV::SelectElements(entity, box, SelectionItem::Vertex, viaEntity);
      EXPECT_EQ(Points(viaEntity), row.selected) << row.what;
    }
    // The entity's frame places the nodes: moved up by 100 the top corners leave the box.
    entity->GetFrame().SetOrigin(SMat(0, 0, 100));
    BoxOriented box = Selection(rows[0].region, true);
    SelectManagerRV::ElementList moved;
    SelectManagerRV::SelectVertices(root, entity->GetFrame(), box, moved);
    EXPECT_EQ(moved.GetCount(), 0);

    // No entity, or an entity without root node, selects nothing.
    SelectManagerRV::ElementList none;
    SelectManagerRV::SelectElements(nullptr, box, SelectionItem::Vertex, none);
    Entity* bare = new Entity;
    SelectManagerRV::SelectElements(bare, box, SelectionItem::Face, none);
    EXPECT_EQ(none.GetCount(), 0);
    bare->Release();
    root->AttachEntity(nullptr);
    entity->Release();
    root->Release();
  });
}
