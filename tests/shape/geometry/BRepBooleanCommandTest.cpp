/*
 * Runs ExecuteBRepBooleanCommand on pairs of boxes whose positions come from their entities'
 * frames, not from their shapes. A context built by BooleanContext carries the operands, the code
 * and the guard in, and the result out. Codes 1 to 3 change the target in place, while the section
 * code returns a new entity that the caller must release. The last test covers contexts the
 * command declines, and one it answers without changing anything.
 */
#include <gtest/gtest.h>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>

#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/linalg/Frame.h"
#include "host/model/PointArrayGeometry.h"
#include "shape/geometry/BRepBooleanCommand.h"
#include "tests/shape/geometry/GeometryTestSupport.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::BRepEntity;
using qvtest::BRepOf;

namespace {

// A box of side 10 at the origin, placed by its entity's frame.
Entity* Box10At(double x, double y, double z) {
  // The shape itself stays at the origin, so a command that ignored the frames would see two
  // coinciding boxes.
  Entity* e = BRepEntity(BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
  Frame f;
  f.SetOrigin(SMat(x, y, z));
  e->SetFrame(f);
  return e;
}

// Fills in the kind and guard that the command accepts. The last test changes one of them at a
// time to see the context declined.
QC BooleanContext(Entity* target, Entity* tool, int32_t code) {
  QC c;
  c.subject = target;
  c.subjectKind = 14;
  c.command = code;
  c.operand = tool;
  c.guard = QCGUARD_BOOLEAN_1;
  return c;
}

}  // namespace

TEST(BRepBooleanCommand, CutFuseCommonOfBoxesPlacedByTheirFrames) {
  struct Case {
    int32_t code;
    // The boxes overlap in a cube of side 5, volume 125. Cutting leaves 1000 - 125 = 875, fusing
    // gives 2000 - 125 = 1875, and the common part is 125.
    double volume;
  } cases[] = {{1, 875.0}, {2, 1875.0}, {3, 125.0}};
  for (const Case& c : cases) {
    Entity* target = Box10At(0, 0, 0);
    Entity* tool = Box10At(5, 5, 5);
    const int modified = target->GetModifiedCount();
    QC context = BooleanContext(target, tool, c.code);
    ASSERT_TRUE(ExecuteBRepBooleanCommand(context)) << c.code;
    EXPECT_NEAR(Volume(BRepOf(target)->TDS()), c.volume, 1e-6) << c.code;
    EXPECT_EQ(BRepOf(target)->GetShapeQv()->GetEntity(), target);
    EXPECT_EQ(target->GetModifiedCount(), modified + 1);
    EXPECT_EQ(target->GetModifiedLevel(), 4);
    EXPECT_FALSE(tool->IsVisible());
    EXPECT_NEAR(Volume(BRepOf(tool)->TDS()), 1000.0, 1e-6) << "the tool keeps its shape";
    target->Release();
    tool->Release();
  }
}

TEST(BRepBooleanCommand, KeptOperandsStayUnmarkedAndVisible) {
  Entity* target = Box10At(0, 0, 0);
  Entity* tool = Box10At(5, 5, 5);
  const int modified = target->GetModifiedCount();
  QC context = BooleanContext(target, tool, 2);
  context.guard = QCGUARD_BOOLEAN_2;
  // With both operands kept, the target still receives the fused shape, but its modified count
  // does not move and the tool is not hidden.
  context.keepOperands[0] = context.keepOperands[1] = 1;
  ASSERT_TRUE(ExecuteBRepBooleanCommand(context));
  EXPECT_NEAR(Volume(BRepOf(target)->TDS()), 1875.0, 1e-6);
  EXPECT_EQ(target->GetModifiedCount(), modified);
  EXPECT_TRUE(tool->IsVisible());
  target->Release();
  tool->Release();
}

TEST(BRepBooleanCommand, SectionMakesASurfaceIntersectionEntity) {
  Entity* target = Box10At(0, 0, 0);
  Entity* tool = Box10At(5, 5, 5);
  Frame f;
  f.SetOrigin(SMat(0, 0, 1));
  // The target now spans z = 1 to 11 and the tool 5 to 15 in the scene; 5 - 1 = 4 gives the height
  // in the target's coordinates.
  target->SetFrame(f);  // the tool now overlaps from z = 4 in the target's coordinates
  const int modified = target->GetModifiedCount();
  QC context = BooleanContext(target, tool, 5);
  ASSERT_TRUE(ExecuteBRepBooleanCommand(context));
  auto* section = static_cast<Entity*>(context.result);
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->GetName(), "SurfaceIntersection");
  // The section takes over the target's frame, so its edges are expressed in the target's
  // coordinates.
  EXPECT_EQ(section->GetFrame().GetOrigin()[2], 1.0);
  EXPECT_EQ(section->GetRefCount(), 1);  // the caller's
  ASSERT_NE(BRepOf(section), nullptr);
  int edges = 0;
  for (TopExp_Explorer ex(BRepOf(section)->TDS(), TopAbs_EDGE); ex.More(); ex.Next()) ++edges;
  EXPECT_GT(edges, 0);
  EXPECT_NEAR(Volume(BRepOf(target)->TDS()), 1000.0, 1e-6) << "the operands stay";
  EXPECT_TRUE(tool->IsVisible());
  EXPECT_EQ(target->GetModifiedCount(), modified);
  section->Release();
  target->Release();
  tool->Release();
}

TEST(BRepBooleanCommand, DeclinedAndHandledWithoutChange) {
  Entity* target = Box10At(0, 0, 0);
  Entity* tool = Box10At(5, 5, 5);
  auto* points = new Entity(new PointArrayGeometry);
  // A handle to the present shape. IsSame below compares the TShape and the location, so a rebuilt
  // shape would fail even with equal geometry.
  const TopoDS_Shape before = BRepOf(target)->TDS();
  struct Row {
    const char* what;
    int32_t kind;
    uint32_t guard;
    int32_t code;
    Entity* tool;
    bool answer;
    bool resultIsTarget;
  } rows[] = {
      {"context kind", 13, QCGUARD_BOOLEAN_1, 1, tool, false, false},
      {"guard", 14, QCGUARD_BOOLEAN_1 + 7, 1, tool, false, false},
      {"code the host refuses", 14, QCGUARD_BOOLEAN_1, 20, tool, false, false},
      {"no tool", 14, QCGUARD_BOOLEAN_1, 1, nullptr, false, false},
      {"code the command does not know", 14, QCGUARD_BOOLEAN_1, 4, tool, false, false},
      {"tool not B-rep", 14, QCGUARD_BOOLEAN_1, 1, points, true, true},
  };
  for (const Row& r : rows) {
    QC c = BooleanContext(target, r.tool, r.code);
    c.subjectKind = r.kind;
    c.guard = r.guard;
    EXPECT_EQ(ExecuteBRepBooleanCommand(c), r.answer) << r.what;
    // Handled without change still names the target as the result, whereas a declined context
    // leaves the result null.
    EXPECT_EQ(c.result, r.resultIsTarget ? target : nullptr) << r.what;
    EXPECT_TRUE(BRepOf(target)->TDS().IsSame(before)) << r.what;
    EXPECT_TRUE(tool->IsVisible()) << r.what;
  }
  // With no B-rep on either side the context is declined, unlike the row where just the tool is
  // not B-rep.
  QC neither = BooleanContext(points, points, 1);
  EXPECT_FALSE(ExecuteBRepBooleanCommand(neither));
  points->Release();
  target->Release();
  tool->Release();
}
