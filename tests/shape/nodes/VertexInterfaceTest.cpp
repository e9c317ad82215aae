// IBRepVertex_QV: the point of a vertex node through the interface.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Tool.hxx>

#include "shape/nodes/VertexQv.h"
#include "tests/shape/nodes/NodeInterfaceSupport.h"
#include "tests/shape/nodes/NodeTestSupport.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::Held;
using qvtest::Iface;

TEST(VertexQv_Interface, ThePointThroughTheInterface) {
  Held<VertexQv> vertex(CreateTree<VertexQv>(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Vertex()));
  ComPtr<IBRepVertex_QV> iface = Iface<IBRepVertex_QV>(vertex.get());
  double x = 0, y = 0, z = 0;
  // One null among the three outputs is refused, whereas the array forms further down accept a
  // null pointer with S_OK.
  EXPECT_EQ(iface->GetPoint(&x, &y, nullptr), DISP_E_PARAMNOTOPTIONAL);
  ASSERT_EQ(iface->GetPoint(&x, &y, &z), S_OK);
  EXPECT_EQ(gp_Pnt(x, y, z).Distance(gp_Pnt(1, 2, 3)), 0.0);

  const double to[3] = {4, 5, 6};
  ASSERT_EQ(iface->SetPointV(to), S_OK);
  double xyz[3] = {0, 0, 0};
  ASSERT_EQ(iface->GetPointV(xyz), S_OK);
  EXPECT_EQ(gp_Pnt(xyz[0], xyz[1], xyz[2]).Distance(gp_Pnt(4, 5, 6)), 0.0);
  // A vertex fresh from the OCCT maker has a tolerance of 1e-7, so the 0.01 shows that setting the
  // point also sets the tolerance.
  EXPECT_EQ(BRep_Tool::Tolerance(vertex->VertexOc()), 0.01);
  EXPECT_EQ(iface->GetPointV(nullptr), S_OK);
  EXPECT_EQ(iface->SetPointV(nullptr), S_OK);

  // A vertex node without shape has no point until one is set.
  Held<VertexQv> empty(new VertexQv);
  ComPtr<IBRepVertex_QV> e = Iface<IBRepVertex_QV>(empty.get());
  // The outputs still hold (1, 2, 3) from above, so the error code is what tells the caller there
  // is no point. SetPoint then creates the missing vertex, and the same query succeeds.
  EXPECT_EQ(e->GetPoint(&x, &y, &z), E_UNEXPECTED);
  ASSERT_EQ(e->SetPoint(7, 8, 9), S_OK);
  ASSERT_EQ(e->GetPoint(&x, &y, &z), S_OK);
  EXPECT_EQ(gp_Pnt(x, y, z).Distance(gp_Pnt(7, 8, 9)), 0.0);
}
