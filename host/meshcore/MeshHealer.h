#pragma once
// Repairs of a mesh, selected by flag bits. Every fix-up that runs is recorded with the number
// of changes it made.
#include <cstdint>
#include <vector>

#include "platform/com/Export.h"

namespace QV {
class Mesh;

class QV_API MeshHealer {
 public:
  // Flag bits of Fixup; the other bits are reserved and ignored.
  enum : uint32_t {
    FixDegenerate = 1u << 0,          // delete simplices whose area is not above kDegenerateArea
    FixMergeVertices = 1u << 1,       // merge vertices closer than kMergeDistance
    FixDuplicateSimplices = 1u << 2,  // delete later simplices on the same three vertices
    FixOrientation = 1u << 3,         // turn simplices to agree with their neighbours
  };
  static constexpr double kDegenerateArea = 1e-12;
  static constexpr double kMergeDistance = 1e-7;

  struct Record {
    uint32_t fixup;  // one of the flag bits
    int changes;     // simplices deleted or turned, vertices merged away
  };

  explicit MeshHealer(Mesh& mesh) : m_mesh(mesh) {}

  // Runs the selected fix-ups in the order merge, degenerate, duplicates, orientation (so that
  // triangles collapsed by a merge are removed too); answers the total number of changes.
  // Merging keeps the first vertex of each close group (listed vertices first): simplices are
  // moved onto it and the others leave the vertex list. Orientation follows each connected
  // part from its first simplex across manifold edges.
  int Fixup(uint32_t flags);
  const std::vector<Record>& GetRecords() const { return m_records; }

 private:
  int MergeVertices();
  int RemoveDegenerate();
  int RemoveDuplicates();
  int FixOrientations();

  Mesh& m_mesh;
  std::vector<Record> m_records;
};

}  // namespace QV
