#pragma once
// The vertex list of meshes and strips.
#include "host/meshcore/VertexListBase.h"

namespace QV {

class QV_API VertexList : public VertexListBase {
 public:
  VertexList() = default;
  VertexList(const VertexList& other) = default;
  VertexList& operator=(const VertexList& other) = default;
  ~VertexList() override;
};

}  // namespace QV
