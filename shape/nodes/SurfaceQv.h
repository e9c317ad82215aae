#pragma once
// A surface held by handle (shared with OCCT), with the questions that faces, wires and edges
// ask of their face's surface: projection, bounds, closedness, degenerated natural edges.
#include <utility>

#include <Geom_Surface.hxx>

#include "host/basis/ETri.h"
#include "host/basis/Range.h"
#include "platform/com/Export.h"

namespace QV {

class SMat;

class QV_API SurfaceQv {
 public:
  SurfaceQv() = default;
  explicit SurfaceQv(Handle(Geom_Surface) surface) : m_surface(std::move(surface)) {}
  SurfaceQv(const SurfaceQv&) = default;
  // The source ends null.
  SurfaceQv(SurfaceQv&& other) noexcept : m_surface(std::move(other.m_surface)) { other.m_surface.Nullify(); }
  SurfaceQv& operator=(const SurfaceQv&) = default;
  SurfaceQv& operator=(SurfaceQv&& other) noexcept {
    if (this != &other) {
      m_surface = std::move(other.m_surface);
      other.m_surface.Nullify();
    }
    return *this;
  }

  const Handle(Geom_Surface) & Surface() const { return m_surface; }
  bool IsNull() const { return m_surface.IsNull(); }

  // The parameters of the point's projection and its distance; -1 for a null surface or no
  // projection.
  double GetPointUV(const SMat& p, double uv[2]) const;
  // The surface's bounds in U (true) or V; a default Range for a null surface.
  Range GetRange(bool isU) const;
  bool IsClosed(bool isU) const;
  // Closed both ways, or closed one way with both natural edges of the other degenerated.
  bool IsGeometricallyClosed() const;
  // Whether the natural edge at the end (1 upper, 0 lower, -1 both) of the U (true) or V range
  // is degenerated.
  bool IsNaturalEdgeDegenerated(bool isU, ETri end) const;

 private:
  Handle(Geom_Surface) m_surface;
};

}  // namespace QV
