#pragma once
// The triangulator of surface geometries: meshes them into patches, and keeps a whole mesh of
// its geometry (one reference) until the host clears it.
#include "host/tessel/Triangulator.h"

namespace QV {
class Entity;
class Frame;
class Mesh;

// A merge record of the host's mesh merging; nothing in it is read here.
struct RM {};

class QV_API SurfaceTriangulator : public Triangulator {
 public:
  SurfaceTriangulator() = default;
  // No whole mesh of its own.
  SurfaceTriangulator(const SurfaceTriangulator& other) : Triangulator(other) {}
  // Gives back the whole mesh.
  ~SurfaceTriangulator() override;

  // 4: gives back the whole mesh.
  void Clear(bool all) override;
  // 13: false here.
  virtual bool UpdateMesh();
  // 14: a new wireframe entity of the geometry placed by the frame (the caller's); null here. The
  // host's exports give this operation no name; the name is this stand-in's.
  virtual Entity* CreateWireframe(const Frame& frame);
  // 15: false here.
  virtual bool GenerateMesh();
  // 16: the whole mesh of the geometry (borrowed); null here. Named by this stand-in, like 14.
  virtual Mesh* GetWholeMesh();
  // 17, 18: false here.
  virtual bool MergeMeshPrimary(Mesh& target, RM& record);
  virtual bool MergeMesh(Mesh& target);

  void SetResolution(int resolution) { m_resolution = resolution; }
  int GetResolution() const { return m_resolution; }

 protected:
  // The whole mesh; it holds one reference, given back by Clear and the destructor.
  Mesh* m_mesh = nullptr;

 private:
  int m_resolution = 0;
};

}  // namespace QV
