#pragma once
// Assembles patches into surfaces: every patch added goes, in order, into one produced surface.
// The assembler holds one reference on each surface it produced until Clear or its end; a
// caller that keeps a surface takes a reference of its own.
#include <vector>

#include "platform/com/Export.h"

namespace QV {
class Patch;
class SurfaceBase;

class QV_API SurfaceTwAssembler {
 public:
  SurfaceTwAssembler() = default;
  SurfaceTwAssembler(const SurfaceTwAssembler&) = delete;
  SurfaceTwAssembler& operator=(const SurfaceTwAssembler&) = delete;
  ~SurfaceTwAssembler();

  // The produced surface takes the patch (null is ignored). When failures were requested
  // (FailNextAssemblies), the first AddPatch of an assembler that draws one takes the patch and
  // then throws std::runtime_error.
  void AddPatch(Patch* patch);
  int GetSurfaceCount() const { return int(m_surfaces.size()); }
  // Null for a bad index.
  SurfaceBase* GetSurface(int i) const;
  std::vector<SurfaceBase*>::const_iterator begin() const { return m_surfaces.begin(); }
  std::vector<SurfaceBase*>::const_iterator end() const { return m_surfaces.end(); }
  // Gives back the produced surfaces.
  void Clear();

  // Test hook: the next n assemblers fail at their first AddPatch; 0 ends the failures.
  static void FailNextAssemblies(int n);
  static int GetPendingFailures();

 private:
  std::vector<SurfaceBase*> m_surfaces;
  bool m_failureDrawn = false;
};

}  // namespace QV
