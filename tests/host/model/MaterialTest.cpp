/*
 * Checks how a material and its textures hold each other, and how the geometry module answers a
 * request for a default material. Surface textures are looked up by material, owner node and
 * index, while attached textures form a separate list that holds references of its own. The module
 * tests work on the global dynaModuleGeom, so its refusal switch and its recorded calls are set
 * back or cleared around the requests that depend on them.
 */
#include <gtest/gtest.h>

#include "host/basis/QC.h"
#include "host/basis/qv_ids.h"
#include "host/model/DynaModuleGeom.h"
#include "host/model/MaterialBase.h"
#include "host/model/TextureBase.h"

using QV::MaterialBase;
using QV::RefObj;
using QV::TextureBase;

TEST(MaterialBase, StartsWithTheDefaultColourAndHoldsItsTextures) {
  const int64_t live = RefObj::LiveCount();
  auto* m = new MaterialBase;
  EXPECT_EQ(m->GetType(), QV::Appearance::SurfaceMaterialType);
  float rgba[4];
  m->GetColor(rgba);
  EXPECT_FLOAT_EQ(rgba[0], 0.7f);
  EXPECT_FLOAT_EQ(rgba[3], 1.0f);
  int node = 0, otherNode = 0;
  MaterialBase::AttachOwner(m, &node);
  EXPECT_EQ(m->GetOwner(), &node);
  EXPECT_EQ(m->GetRefCount(), 1);  // the owner adds none

  auto* t = new TextureBase;
  EXPECT_EQ(t->GetType(), QV::Appearance::TextureType);
  MaterialBase::SetSurfaceTexture(m, &node, t);
  EXPECT_EQ(t->GetRefCount(), 2);
  EXPECT_EQ(MaterialBase::GetSurfaceTexture(m, &node, 0), t);
  EXPECT_EQ(MaterialBase::GetSurfaceTexture(m, &node, 1), nullptr);
  EXPECT_EQ(MaterialBase::GetSurfaceTexture(m, &otherNode, 0), nullptr);
  EXPECT_EQ(MaterialBase::GetSurfaceTexture(nullptr, &node, 0), nullptr);
  m->AttachTexture(t);
  m->AttachTexture(t);  // once
  t->AttachMaterial(m);
  // One reference from new, one from the surface slot and one from the attached list; the repeated
  // attach adds none. Clearing the slot leaves 2, the test's Release leaves 1, and the material's
  // end drops the last.
  EXPECT_EQ(t->GetRefCount(), 3);
  EXPECT_EQ(m->GetTexture(0), t);
  EXPECT_EQ(m->GetTexture(1), nullptr);
  EXPECT_EQ(t->GetMaterial(), m);
  MaterialBase::SetSurfaceTexture(m, &node, nullptr);
  EXPECT_EQ(MaterialBase::GetSurfaceTexture(m, &node, 0), nullptr);
  EXPECT_EQ(t->GetRefCount(), 2);
  t->Release();
  m->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(DynaModuleGeom, AnswersTheDefaultMaterialRequest) {
  const int64_t live = RefObj::LiveCount();
  QV::QC q;
  q.moduleId = &DMID_GRAPHICS;
  q.materialQuery[0] = QC_MATERIAL_QUERY[0];
  q.materialQuery[1] = QC_MATERIAL_QUERY[1];
  ASSERT_TRUE(QV::dynaModuleGeom.Execute(q));
  // The result is an untyped pointer, so it is first cast to Appearance; dynamic_cast cannot start
  // from void*.
  auto* m = dynamic_cast<MaterialBase*>(static_cast<QV::Appearance*>(q.result));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetRefCount(), 1);
  m->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);

  QV::dynaModuleGeom.SetRefuseMaterial(true);
  QV::QC refused = QV::QC();
  refused.moduleId = &DMID_GRAPHICS;
  refused.materialQuery[0] = QC_MATERIAL_QUERY[0];
  refused.materialQuery[1] = QC_MATERIAL_QUERY[1];
  EXPECT_FALSE(QV::dynaModuleGeom.Execute(refused));
  EXPECT_EQ(refused.result, nullptr);
  // The module is global, so a refusal left on would carry over into later requests.
  QV::dynaModuleGeom.SetRefuseMaterial(false);

  // Other requests reach the base module, which records them.
  QV::dynaModuleGeom.ClearCalls();
  QV::QC other;
  other.moduleId = &DMID_DEREZIZO;
  other.materialQuery[0] = QC_MATERIAL_QUERY[0];
  other.materialQuery[1] = QC_MATERIAL_QUERY[1];
  EXPECT_FALSE(QV::dynaModuleGeom.Execute(other));
  EXPECT_EQ(other.result, nullptr);
  // The call list was cleared just before, so the single entry is this request alone.
  EXPECT_EQ(QV::dynaModuleGeom.GetCalls().size(), 1u);
}
