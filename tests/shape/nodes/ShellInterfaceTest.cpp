// IBRepShell_QV on the shell of a box: faces by index, adding and removing faces, the vertices,
// edges and faces it makes, and its lists.
#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>

#include "host/basis/RefObj.h"
#include "host/linalg/SMat.h"
#include "interfaces/IShapeArray_QV.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/nodes/NodeInterfaceSupport.h"
#include "tests/shape/nodes/NodeTestSupport.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::ForeignShape;
using qvtest::Held;
using qvtest::Iface;
using qvtest::Received;

namespace {

// Tests here drive a shell node through its COM interface and compare the outcome with two things
// that must change together: the node's own lists and the OCCT shell under it. CreateTree builds
// the nodes from a box shell, and GetInverse leads from a returned interface back to its node, so
// results are compared by identity, not by geometry. Rejected calls are checked beside successful
// ones, because a rejected call must leave both sides as they were.
TopoDS_Shape ShellOfBox(double x) {
  return TopExp_Explorer(BRepPrimAPI_MakeBox(gp_Pnt(x, 0, 0), 10, 20, 30).Shape(), TopAbs_SHELL).Current();
}

// Counts in the OCCT shape, not in the node's list, so a change that reaches only one of the two
// shows up.
int OcctFaces(const ShellQv* shell) { return ShapeAdaptor::GetCount(shell->Shape(), TopAbs_FACE); }

// Starting from -1 keeps an output that was not written from passing as a real count, even an
// empty one.
int Count(const Received<IUnknown>& array) {
  int n = -1;
  EXPECT_EQ(QueryAs<IShapeArray_QV>(array.Get())->GetCount(&n), S_OK);
  return n;
}

}  // namespace

TEST(ShellQv_Interface, FacesByIndex) {
  Held<ShellQv> shell(CreateTree<ShellQv>(ShellOfBox(0)));
  ComPtr<IBRepShell_QV> iface = Iface<IBRepShell_QV>(shell.get());
  int n = -1;
  EXPECT_EQ(iface->GetFaceCount(&n), S_OK);
  EXPECT_EQ(n, 6);
  Received<IUnknown> face;
  for (int i = 0; i < 6; ++i) {
    // Has to be an ASSERT: the next line uses the received face, which a failed call would not
    // have supplied.
    ASSERT_EQ(iface->GetFace(i, face.Out()), S_OK);
    EXPECT_EQ(FaceQv::GetInverse(QueryAs<IBRepFace_QV>(face.Get()).Get()), shell->GetFaces()[size_t(i)]);
  }
  // 7 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so the comparison fails if the call
  // leaves the output unwritten.
  VARIANT_BOOL reversed = 7;
  EXPECT_EQ(iface->IsFaceReversed(0, &reversed), S_OK);
  EXPECT_EQ(reversed, shell->IsFaceReversed(0) ? VARIANT_TRUE : VARIANT_FALSE);
  // The nearest indices on either side of the valid range 0 to 5.
  for (int i : {-1, 6}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(iface->GetFace(i, face.Out()), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(iface->IsFaceReversed(i, &reversed), DISP_E_PARAMNOTOPTIONAL);
  }
  EXPECT_EQ(iface->GetFace(0, nullptr), DISP_E_PARAMNOTOPTIONAL);
  // A null output is answered before the index is looked at: 9 is out of range, yet the result is
  // S_OK. GetFace differs and rejects a null output even for the valid index 0.
  EXPECT_EQ(iface->IsFaceReversed(9, nullptr), S_OK);

  // The bound is the OCCT shell's: a face without node answers E_UNEXPECTED.
  Held<ShellQv> bare(new ShellQv);
  // Only the shape is assigned and no tree is made, so index 0 is within the six OCCT faces while
  // the node lists none.
  bare->AssignShape(ShellOfBox(0));
  EXPECT_EQ(Iface<IBRepShell_QV>(bare.get())->GetFace(0, face.Out()), E_UNEXPECTED);
}

TEST(ShellQv_Interface, AddFaceChecksBeforeItAddsAnything) {
  Held<ShellQv> shell(CreateTree<ShellQv>(ShellOfBox(0)));
  // This box spans x from 50 to 60 and the first one 0 to 10, so the two shells have no corner or
  // edge in common.
  Held<ShellQv> other(CreateTree<ShellQv>(ShellOfBox(50)));
  ComPtr<IBRepShell_QV> iface = Iface<IBRepShell_QV>(shell.get());
  struct Row {
    const char* what;
    ComPtr<IUnknown> face;
    HRESULT status;
    int faces;  // in the list and in the OCCT shell afterwards
  };
  // The rows run in order on one shell, so the counts accumulate: a row placed after the last one
  // starts from 7 faces. A face already listed succeeds without being added twice.
  Row rows[] = {
      {"null", nullptr, DISP_E_PARAMNOTOPTIONAL, 6},
      {"no node", ForeignShape::Make<IUnknown>(), DISP_E_PARAMNOTOPTIONAL, 6},
      {"a shell node", Iface<IUnknown>(other.get()), DISP_E_PARAMNOTOPTIONAL, 6},
      {"a face the shell lists", Iface<IUnknown>(shell->GetFaces()[2]), S_OK, 6},
      {"a face of another shell", Iface<IUnknown>(other->GetFaces()[0]), S_OK, 7},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(iface->AddFace(r.face.Get()), r.status);
    EXPECT_EQ(int(shell->GetFaces().size()), r.faces);
    EXPECT_EQ(OcctFaces(shell.get()), r.faces);
  }
  FaceQv* added = other->GetFaces()[0];
  EXPECT_EQ(shell->GetFaces().back(), added);
  EXPECT_EQ(added->GetAssemblyShell(false), shell.get());
  EXPECT_TRUE(ShapeAdaptor::IsChild(shell->Shape(), added->Shape()));
}

TEST(ShellQv_Interface, VerticesEdgesAndFacesItMakes) {
  Held<ShellQv> shell(CreateTree<ShellQv>(ShellOfBox(0)));
  ComPtr<IBRepShell_QV> iface = Iface<IBRepShell_QV>(shell.get());
  const size_t vertices = shell->GetVertices().size();
  const size_t edges = shell->GetEdges().size();

  // Without an output to receive it, the vertex is not made at all, so the list keeps its size.
  EXPECT_EQ(iface->CreateVertex(1, 2, 3, nullptr), S_OK);
  EXPECT_EQ(shell->GetVertices().size(), vertices);
  Received<IUnknown> a, b;
  ASSERT_EQ(iface->CreateVertex(1, 2, 3, a.Out()), S_OK);
  ASSERT_EQ(iface->CreateVertex(4, 5, 6, b.Out()), S_OK);
  VertexQv* va = VertexQv::GetInverse(QueryAs<IBRepVertex_QV>(a.Get()).Get());
  VertexQv* vb = VertexQv::GetInverse(QueryAs<IBRepVertex_QV>(b.Get()).Get());
  ASSERT_NE(va, nullptr);
  ASSERT_NE(vb, nullptr);
  EXPECT_LT(BRep_Tool::Pnt(va->VertexOc()).Distance(gp_Pnt(1, 2, 3)), 1e-12);
  // Exactly two more: both vertices are listed as soon as they are made, and the call with the
  // null output added none.
  EXPECT_EQ(shell->GetVertices().size(), vertices + 2);
  EXPECT_TRUE(shell->IsListed(va));

  Received<IUnknown> edge;
  EXPECT_EQ(iface->AddEdge(nullptr, b.Get(), edge.Out()), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(iface->AddEdge(a.Get(), ForeignShape::Make<IUnknown>().Get(), edge.Out()), DISP_E_PARAMNOTOPTIONAL);
  ASSERT_EQ(iface->AddEdge(a.Get(), b.Get(), edge.Out()), S_OK);
  EdgeQv* e = EdgeQv::GetInverse(QueryAs<IBRepEdge_QV>(edge.Get()).Get());
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->IsEnds(va, vb));
  EXPECT_EQ(e->GetAssemblyShell(false), shell.get());
  // Not listed: the caller holds the only reference.
  EXPECT_EQ(shell->FindEdge(e), -1);
  EXPECT_EQ(shell->GetEdges().size(), edges);
  // The temporary interface from QueryAs is gone by now, so the one reference is the one in
  // `edge`; `e` is valid only as long as that is held.
  EXPECT_EQ(e->GetRefCount(), 1);

  Received<IUnknown> face;
  EXPECT_EQ(iface->CreateFace(nullptr), S_OK);
  EXPECT_EQ(OcctFaces(shell.get()), 6);
  ASSERT_EQ(iface->CreateFace(face.Out()), S_OK);
  EXPECT_EQ(FaceQv::GetInverse(QueryAs<IBRepFace_QV>(face.Get()).Get()), shell->GetFaces().back());
  EXPECT_EQ(OcctFaces(shell.get()), 7);
}

TEST(ShellQv_Interface, RemoveFaceAndTheLists) {
  Held<ShellQv> shell(CreateTree<ShellQv>(ShellOfBox(0)));
  ComPtr<IBRepShell_QV> iface = Iface<IBRepShell_QV>(shell.get());
  Received<IUnknown> faces, edges, vertices;
  ASSERT_EQ(iface->ListFaces(faces.Out()), S_OK);
  ASSERT_EQ(iface->ListEdges(edges.Out()), S_OK);
  ASSERT_EQ(iface->ListVertices(vertices.Out()), S_OK);
  EXPECT_EQ(Count(faces), 6);
  // Six faces with four edges each give 24 uses; two faces share an edge, which leaves 12. Three
  // faces meet at a corner, so 24 / 3 = 8 vertices.
  EXPECT_EQ(Count(edges), 12);
  EXPECT_EQ(Count(vertices), 8);
  EXPECT_EQ(iface->ListFaces(nullptr), S_OK);

  EXPECT_EQ(iface->RemoveFace(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(iface->RemoveFace(ForeignShape::Make<IUnknown>().Get()), DISP_E_PARAMNOTOPTIONAL);
  FaceQv* face = shell->GetFaces()[1];
  // The shell's reference may be the last one, so `face` must not be used after this statement.
  ASSERT_EQ(iface->RemoveFace(Iface<IUnknown>(face).Get()), S_OK);
  EXPECT_EQ(OcctFaces(shell.get()), 5);
  EXPECT_EQ(shell->GetFaces().size(), 5u);
  ASSERT_EQ(iface->ListFaces(faces.Out()), S_OK);
  EXPECT_EQ(Count(faces), 5);
}

// A face removed from the shell, directly or through the interface, and destroyed with the
// shell's reference, stays on no side of the edges that outlive it: each edge that bounded it keeps
// only its other face, and every side the shell's edges name is a live face of the shell.
TEST(ShellQv_Interface, ARemovedFaceStaysOnNoSideOfTheEdges) {
  const struct Row {
    const char* how;
    std::function<void(ShellQv*, FaceQv*)> remove;
  } rows[] = {
      {"ShellQv::RemoveFace", [](ShellQv* s, FaceQv* f) { EXPECT_TRUE(s->RemoveFace(f)); }},
      {"IBRepShell_QV::RemoveFace",
       [](ShellQv* s, FaceQv* f) { EXPECT_EQ(Iface<IBRepShell_QV>(s)->RemoveFace(Iface<IUnknown>(f).Get()), S_OK); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.how);
    // Built anew for each row, since the removal changes the shell.
    Held<ShellQv> shell(
        CreateTree<ShellQv>(TopExp_Explorer(BRepPrimAPI_MakeBox(10, 20, 30).Shape(), TopAbs_SHELL).Current()));
    ASSERT_TRUE(shell);
    FaceQv* top = shell->GetFaces().back();
    // Copied before the removal, because the wires can be reached only through the face, which is
    // destroyed with it. The edges themselves live on in the shell's list.
    const std::vector<EdgeQv*> bounding = top->GetWires().front()->GetEdges();
    ASSERT_EQ(bounding.size(), 4u);
    r.remove(shell.get(), top);
    ASSERT_EQ(shell->GetFaces().size(), 5u);
    // From here on `top` is only an address and must not be dereferenced.
    EXPECT_FALSE(RefObj::IsLive(top)) << "the shell held the only reference";
    const std::vector<FaceQv*>& faces = shell->GetFaces();
    for (EdgeQv* e : shell->GetEdges()) {
      int sides = 0;
      for (unsigned char side = 0; side < 2; ++side) {
        FaceQv* f = e->GetFace(side);
        if (!f) continue;
        ++sides;
        EXPECT_TRUE(std::find(faces.begin(), faces.end(), f) != faces.end()) << "a side that is no face of the shell";
      }
      const bool bounded = std::find(bounding.begin(), bounding.end(), e) != bounding.end();
      // Four edges keep one side and the other eight keep two: 4 + 16 = 20, which matches five
      // faces with four edges each.
      EXPECT_EQ(sides, bounded ? 1 : 2);
      SMat normals[2];
      // The count is 0 when side 0 is empty, even if side 1 has a face. A bounding edge therefore
      // gives 1 or 0, depending on which side its remaining face is on, and the other edges give
      // 2.
      EXPECT_EQ(e->GetFaceNormalsAt(0.5, normals), e->GetFace(0) ? sides : 0) << "side 0 comes first";
    }
  }
}
