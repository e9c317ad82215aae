// The wrapper protocol for every node class, from a table of the shared protocol check: each kind
// answers its product interface and IUnknown with its product part, then IBRepShape_QV and
// IObject_QV with the base's parts, the implementation pointer with the node, and
// IGeometricObject_QV with a new view; the other node interfaces are refused.
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>

#include "interfaces/IGeometricObject_QV.h"
#include "shape/nodes/CompositeSolidQv.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SolidQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/support/ProtocolCheck.h"

namespace {

using protocol::PartAnswer;
using protocol::Row;

// The node tree of a shape with no reference, as a factory's caller hands it out.
QV::RefObj* Tree(const TopoDS_Shape& shape) { return QV::ShapeQv::Create(shape, false); }

const GUID* const kProducts[] = {&IID_IBRepVertex_QV,         &IID_IBRepEdge_QV,    &IID_IBRepWire_QV,
                                 &IID_IBRepFace_QV,           &IID_IBRepShell_QV,   &IID_IBRepSolid_QV,
                                 &IID_IBRepCompositeSolid_QV, &IID_IBRepCompound_QV};

// The parts of a node of the kind whose product interface is `product` (none for a plain node).
std::vector<PartAnswer> Parts(const GUID* product) {
  std::vector<PartAnswer> parts;
  if (product) parts = {{product, "product"}, {&IID_IUnknown, "product"}};
  parts.push_back({&IID_IBRepShape_QV, "shape"});
  if (!product) parts.push_back({&IID_IUnknown, "shape"});
  parts.push_back({&IID_IObject_QV, "object"});
  return parts;
}

// Every other kind's product interface, and the shape array's.
std::vector<const GUID*> Refused(const GUID* product) {
  std::vector<const GUID*> refused{&IID_IShapeArray_QV};
  for (const GUID* p : kProducts)
    if (p != product) refused.push_back(p);
  return refused;
}

struct NodeClass {
  const char* name;
  QV::RefObj* (*make)();
  const GUID* product;  // null for a plain node
  bool creationReference;
};

const NodeClass kNodeClasses[] = {
    {"ShapeQv", []() -> QV::RefObj* { return new QV::ShapeQv; }, nullptr, true},
    {"VertexQv", []() -> QV::RefObj* { return new QV::VertexQv; }, &IID_IBRepVertex_QV, true},
    {"EdgeQv", []() -> QV::RefObj* { return new QV::EdgeQv; }, &IID_IBRepEdge_QV, true},
    {"WireQv", []() -> QV::RefObj* { return new QV::WireQv; }, &IID_IBRepWire_QV, true},
    {"FaceQv", []() -> QV::RefObj* { return new QV::FaceQv; }, &IID_IBRepFace_QV, true},
    {"ShellQv", []() -> QV::RefObj* { return new QV::ShellQv; }, &IID_IBRepShell_QV, true},
    {"SolidQv", []() -> QV::RefObj* { return new QV::SolidQv; }, &IID_IBRepSolid_QV, true},
    {"CompositeSolidQv", []() -> QV::RefObj* { return new QV::CompositeSolidQv; }, &IID_IBRepCompositeSolid_QV, true},
    {"CompoundQv", []() -> QV::RefObj* { return new QV::CompoundQv; }, &IID_IBRepCompound_QV, true},
    // A tree of a real shape, with no reference until the hand-out. (The trees of the other kinds
    // keep nodes alive when they are released, as the counting rules of their lists say: the
    // vertices that a shell forgets, the references among a stand-alone face, wire or edge and
    // its own shell. So they are no fresh objects for this check.)
    {"VertexQv tree", [] { return Tree(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Vertex()); }, &IID_IBRepVertex_QV,
     false},
};

std::vector<Row> NodeRows() {
  std::vector<Row> rows;
  for (const NodeClass& c : kNodeClasses) {
    Row row{c.name, c.make, Parts(c.product), {&IID_IGeometricObject_QV}, Refused(c.product)};
    row.creationReference = c.creationReference;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST_P(WrapperProtocol, Holds) { protocol::Check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(EveryNodeClass, WrapperProtocol, ::testing::ValuesIn(NodeRows()), protocol::RowName);
