// The shape utilities that take topology nodes. They live with the nodes, so that the shape
// utilities themselves need no node headers.
#include <vector>

#include <TopoDS.hxx>

#include "shape/convert/EdgeSequenceSampling.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/WireQv.h"

namespace QV {

double** ShapeAdaptor::SampleWire(WireQv* wire, double deflection, int& nEdges, int*& sizes, int& total,
                                  double* length) {
  if (!wire) {
    nEdges = 0;
    sizes = nullptr;
    total = 0;
    return nullptr;
  }
  std::vector<TopoDS_Edge> edges;
  edges.reserve(wire->GetEdges().size());
  for (EdgeQv* e : wire->GetEdges()) edges.push_back(e->EdgeOc());
  return SampleEdgeSequence(edges, deflection, nEdges, sizes, total, length);
}

}  // namespace QV
