#pragma once
// The sampling behind ShapeAdaptor::SampleWire, over edges given in order: the wire's edges as
// exploration meets them, or a wire node's edges in its list order. Internal to the shape layer.
#include <vector>

#include <TopoDS_Edge.hxx>

namespace QV {

// Samples each edge in order by TopoDS_EdgeAdaptor::SampleEdge: nEdges = the number of edges; the
// answer is a new array of nEdges sample arrays and `sizes` a new array of their point counts;
// total = the sum of the counts; `length`, when given, has each edge's polyline length added. The
// caller frees each sample array and both arrays with delete[]. When a sampler raises, what was
// made is freed (sizes null) and the exception passes on.
double** SampleEdgeSequence(const std::vector<TopoDS_Edge>& edges, double deflection, int& nEdges, int*& sizes,
                            int& total, double* length);

// Frees what SampleEdgeSequence made: the first n sample arrays, the array of arrays and the
// counts (each may be null).
void FreeEdgeSamples(double** samples, int n, int* sizes);

}  // namespace QV
