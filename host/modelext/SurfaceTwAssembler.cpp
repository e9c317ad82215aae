/*
 * Gathers patches into one SurfaceBase, which the first non-null AddPatch creates and later calls
 * reuse. A failure counter shared by all assemblers can make AddPatch throw after the patch is in.
 * Each assembler consults that counter once, and Clear lets it do so again.
 */
#include "host/modelext/SurfaceTwAssembler.h"

#include <atomic>
#include <stdexcept>

#include "host/model/Patch.h"
#include "host/model/SurfaceBase.h"

namespace QV {
namespace {
std::atomic<int>& pendingFailures() {
  static std::atomic<int> n{0};
  return n;
}
}  // namespace

SurfaceTwAssembler::~SurfaceTwAssembler() { Clear(); }

void SurfaceTwAssembler::AddPatch(Patch* patch) {
  if (!patch) return;
  if (m_surfaces.empty()) {
    auto* surface = new SurfaceBase;
    surface->AddRef();
    m_surfaces.push_back(surface);
  }
  m_surfaces.front()->AddPatch(patch);
  if (!m_failureDrawn) {
    m_failureDrawn = true;
    int n = pendingFailures().load();
    // A failed exchange reloads n, so two threads cannot take the same failure: with 1 pending,
    // one leaves with n == 1 and throws, the other sees 0.
    while (n > 0 && !pendingFailures().compare_exchange_weak(n, n - 1)) {
    }
    if (n > 0) throw std::runtime_error("SurfaceTwAssembler: requested failure");
  }
}

SurfaceBase* SurfaceTwAssembler::GetSurface(int i) const {
  return i >= 0 && i < GetSurfaceCount() ? m_surfaces[size_t(i)] : nullptr;
}

void SurfaceTwAssembler::Clear() {
  std::vector<SurfaceBase*> surfaces;
  // Empties the member before any Release, so the list never holds a pointer already given back.
  surfaces.swap(m_surfaces);
  for (SurfaceBase* s : surfaces) s->Release();
  m_failureDrawn = false;
}

void SurfaceTwAssembler::FailNextAssemblies(int n) { pendingFailures() = n > 0 ? n : 0; }

int SurfaceTwAssembler::GetPendingFailures() { return pendingFailures().load(); }

}  // namespace QV
