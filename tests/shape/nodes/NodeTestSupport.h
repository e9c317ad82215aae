#pragma once
// Helpers of the node tests: a counted holder for the node a test made, the node trees of real
// OCCT shapes, a plain node and a geometry that stands for the B-rep geometry.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Standard_NotImplemented.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>

#include "host/model/Geometry.h"
#include "host/model/StateGeom.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/VertexQv.h"

namespace qvtest {

// Holds the creation reference of a node and gives it back at the end of the scope.
template <class T = QV::ShapeQv>
class Held {
 public:
  explicit Held(T* node = nullptr) : m_node(node) {}
  ~Held() {
    if (m_node) m_node->Release();
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  T* get() const { return m_node; }
  // Hands the reference over to the caller.
  T* Detach() {
    T* node = m_node;
    m_node = nullptr;
    return node;
  }
  T* operator->() const { return m_node; }
  explicit operator bool() const { return m_node != nullptr; }

 private:
  T* m_node;
};

// The node tree of a shape (ShapeQv::Create without assembly or parent), as the given kind; null
// when the root is of another kind.
template <class T = QV::ShapeQv>
T* CreateTree(const TopoDS_Shape& shape) {
  QV::ShapeQv* root = QV::ShapeQv::Create(shape, nullptr, nullptr);
  T* typed = dynamic_cast<T*>(root);
  if (!typed && root) root->Release();
  return typed;
}

// The side of a cylinder of radius 5 around Z between the heights 0 and 10, bounded by its two
// circles only, without the seam edge OCCT's makers give it (as some files hold such faces).
inline TopoDS_Face CylinderSideWithoutSeam() {
  const Handle(Geom_Surface) surface = new Geom_CylindricalSurface(gp_Ax3(), 5.0);
  BRep_Builder b;
  TopoDS_Face face;
  b.MakeFace(face, surface, 1e-7);
  for (const double h : {0.0, 10.0}) {
    TopoDS_Edge circle =
        BRepBuilderAPI_MakeEdge(new Geom2d_Line(gp_Pnt2d(0, h), gp_Dir2d(1, 0)), surface, 0, 2 * M_PI).Edge();
    BRepLib::BuildCurves3d(circle);
    TopoDS_Wire w;
    b.MakeWire(w);
    b.Add(w, h == 0.0 ? circle : TopoDS::Edge(circle.Reversed()));
    b.Add(face, w);
  }
  b.NaturalRestriction(face, false);
  return face;
}

// Gives back the root's reference and checks what stays alive: only the nodes that the counting
// rules keep, namely vertex nodes (edge ends and the shell's vertex list give no reference
// back) and every stand-alone face with the shell it owns (the two hold each other) and what
// they hold. Any other node of the tree, or any other object, still alive fails.
inline void ReleaseKeepingOnlyTheKeptNodes(QV::ShapeQv* root) {
  std::map<QV::ShapeQv*, bool> nodes;  // node, and whether the rules keep it
  auto add = [&](QV::ShapeQv* n, bool kept) {
    if (!n) return;
    bool& k = nodes[n];
    k = k || kept || n->GetKind() == ShapeType_Vertex;
  };
  auto addShell = [&](QV::ShellQv* s, bool kept) {
    if (!s) return;
    add(s, kept);
    for (QV::FaceQv* f : s->GetFaces()) add(f, kept);
    for (QV::EdgeQv* e : s->GetEdges()) add(e, kept);
    for (QV::VertexQv* v : s->GetVertices()) add(v, kept);
  };
  std::vector<QV::ShapeQv*> all;
  root->ListSubShapes(ShapeType_All, all);
  add(root, false);
  for (QV::ShapeQv* n : all) {
    add(n, false);
    addShell(dynamic_cast<QV::ShellQv*>(n), false);
    if (!n->OwnsAssembly()) continue;
    auto* own = dynamic_cast<QV::ShellQv*>(n->GetAssembly());
    const bool standaloneFace = own && n->GetKind() == ShapeType_Face;
    if (own)
      addShell(own, standaloneFace);
    else
      add(n->GetAssembly(), false);
    if (!standaloneFace) continue;
    std::vector<QV::ShapeQv*> below;
    n->ListSubShapes(ShapeType_All, below);
    for (QV::ShapeQv* b : below) add(b, true);
  }
  const int64_t before = QV::RefObj::LiveCount();
  root->Release();
  int64_t alive = 0;
  for (const auto& entry : nodes) {
    if (!QV::RefObj::IsLive(static_cast<const QV::RefObj*>(entry.first))) continue;
    ++alive;
    EXPECT_TRUE(entry.second) << "a node the rules do not keep is still alive";
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), before - int64_t(nodes.size()) + alive) << "objects outside the tree stay alive";
}

// Runs a test body that needs node operations other packages are still building: a body that
// meets one of them is skipped with its name.
inline void SkipUnbuilt(const std::function<void()>& body) {
  try {
    body();
  } catch (const Standard_NotImplemented& e) {
    GTEST_SKIP() << "needs " << e.GetMessageString();
  }
}

// The messages on the host error state, oldest first.
inline std::vector<std::string> Errors() {
  std::vector<std::string> out;
  for (int i = 0; i < QV::theState.GetErrorCount(); ++i) out.push_back(QV::theState.GetError(i).text);
  return out;
}

// The message a node pushes for a text: text, kind word and hash.
inline std::string Message(const std::string& text, const char* kind, const QV::ShapeQv* node) {
  return text + ". " + kind + " hash: " + std::to_string(node->GetHash());
}

// A plain node (no kind of its own) over a shape, owned by the test.
struct Plain {
  explicit Plain(const TopoDS_Shape& s = TopoDS_Shape()) : node(new QV::ShapeQv) {
    if (!s.IsNull()) node->AssignShape(s);
  }
  ~Plain() { node->Release(); }
  Plain(const Plain&) = delete;
  Plain& operator=(const Plain&) = delete;
  QV::ShapeQv* operator->() const { return node; }
  QV::ShapeQv* node;
};

// Stands for the module's B-rep geometry: a "BRep" geometry that answers the
// implementation-pointer identifier with its root node.
class RootGeometry : public QV::Geometry {
 public:
  explicit RootGeometry(QV::ShapeQv* root) : Geometry("BRep"), m_root(root) {}
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (out && iid == IID_ImplPointer && m_root) {
      *out = static_cast<void*>(static_cast<QV::RefObj*>(m_root));
      return S_OK;
    }
    return Geometry::QueryInterface(iid, out);
  }

 private:
  QV::ShapeQv* m_root;
};

}  // namespace qvtest
