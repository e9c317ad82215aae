/*
 * Checks how patches are gathered into a surface and who holds them on the way. Patches go into an
 * assembler, its surface is copied into a target and the source is then reset, so the closing
 * live-object count shows a reference lost or kept too long. The second test drives a static
 * failure counter that outlives each assembler, so it has to end at zero.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "host/meshcore/Mesh.h"
#include "host/model/Patch.h"
#include "host/model/SurfaceBase.h"
#include "host/modelext/SurfaceTwAssembler.h"

using QV::Patch;
using QV::RefObj;
using QV::SurfaceBase;
using QV::SurfaceTwAssembler;

namespace {
// The mesh is released along with its patch, so a leaked patch would raise the live count by two.
Patch* NewPatch() {
  auto* p = new Patch;
  p->SetMesh(new QV::Mesh);
  return p;
}
}  // namespace

TEST(SurfaceTwAssembler, PutsEveryPatchIntoOneSurfaceInOrder) {
  const int64_t live = RefObj::LiveCount();
  SurfaceTwAssembler assembler;
  EXPECT_EQ(assembler.GetSurfaceCount(), 0);
  Patch* a = NewPatch();
  Patch* b = NewPatch();
  assembler.AddPatch(a);
  assembler.AddPatch(nullptr);
  assembler.AddPatch(b);
  ASSERT_EQ(assembler.GetSurfaceCount(), 1);
  SurfaceBase* produced = assembler.GetSurface(0);
  EXPECT_EQ(assembler.GetSurface(1), nullptr);
  EXPECT_EQ(produced->GetRefCount(), 1);  // the assembler's
  ASSERT_EQ(produced->GetPatchCount(), 2);
  EXPECT_EQ(produced->GetPatch(0), a);
  EXPECT_EQ(produced->GetPatch(1), b);

  // The host surface of a shape: the target takes what was produced, then everything is reset.
  SurfaceBase target;
  target.SetByVal();
  // Filled and emptied first, so the two patches counted later can only be the ones taken from the
  // assembler.
  target.AddPatch(NewPatch());
  target.ClearAll();
  for (SurfaceBase* s : assembler) {
    if (!s->IsValidOrientation()) s->MakeValidOrientation();
    SurfaceBase::CopyAttributes(target, *s);
    // This must follow the copy: clearing drops the source's hold on the patches, and the target
    // needs its own by then.
    s->ClearAll();
  }
  assembler.Clear();
  EXPECT_EQ(assembler.GetSurfaceCount(), 0);
  ASSERT_EQ(target.GetPatchCount(), 2);
  EXPECT_EQ(target.GetPatch(1), b);
  EXPECT_EQ(target.GetCopyAttributesCount(), 1);
  target.ClearAll();
  EXPECT_EQ(RefObj::LiveCount(), live + 1);  // `target` itself
}

TEST(SurfaceTwAssembler, RequestedFailuresHitTheFirstPatchOfEachNextAssembler) {
  const int64_t live = RefObj::LiveCount();
  SurfaceTwAssembler::FailNextAssemblies(2);
  // Two failures meet three assemblers: attempts 0 and 1 use up one each, and attempt 2 runs
  // normally.
  for (int attempt = 0; attempt < 3; ++attempt) {
    SurfaceTwAssembler assembler;
    if (attempt < 2) {
      EXPECT_THROW(assembler.AddPatch(NewPatch()), std::runtime_error) << attempt;
      EXPECT_EQ(assembler.GetSurface(0)->GetPatchCount(), 1);  // taken, so not lost
    } else {
      EXPECT_NO_THROW(assembler.AddPatch(NewPatch()));
    }
    EXPECT_NO_THROW(assembler.AddPatch(NewPatch()));  // only the first patch fails
  }
  EXPECT_EQ(SurfaceTwAssembler::GetPendingFailures(), 0);
  SurfaceTwAssembler::FailNextAssemblies(5);
  // A new request replaces the pending one instead of adding to it, so zero cancels the five.
  SurfaceTwAssembler::FailNextAssemblies(0);
  SurfaceTwAssembler quiet;
  EXPECT_NO_THROW(quiet.AddPatch(NewPatch()));
  // The assembler is still in scope when the count is compared, so its patch has to be released
  // here.
  quiet.Clear();
  EXPECT_EQ(RefObj::LiveCount(), live);
}
