/*
 * Checks appearances from two sides: through the numbered slots of their COM interface, and
 * through the C++ copy operations of the style classes. The slot test follows one heap object from
 * creation to its last release. The copy test moves colour and width between a point style, a line
 * style and a plain material, and shows that the type belongs to the destination object and does
 * not travel with the values.
 */
#include <gtest/gtest.h>

#include "host/planar/Appearance.h"
#include "host/planar/LineStyle.h"
#include "host/planar/StyleBase.h"
#include "tests/support/SlotProbe.h"

using QV::Appearance;
using QV::LineStyle;
using QV::StyleBase;

TEST(Appearance, SlotsReadAndWriteTypeAndColour) {
  auto* a = new Appearance(Appearance::SurfaceMaterialType);
  IAppearance_QV* i = nullptr;
  ASSERT_EQ(QueryAs(a, IID_IAppearance_QV, &i), S_OK);

  int type = -1;
  // Slots 0 to 2 are those of IUnknown, so the interface's own methods start at 3.
  EXPECT_EQ(CallSlot<HRESULT>(i, 3, &type), S_OK);
  EXPECT_EQ(type, 2);
  EXPECT_EQ(CallSlot<HRESULT>(i, 5, 0.5f, 0.25f, 1.0f, 0.75f), S_OK);  // SetColor
  float c[4] = {};
  EXPECT_EQ(CallSlot<HRESULT>(i, 4, c), S_OK);  // GetColor
  EXPECT_EQ(c[1], 0.25f);
  EXPECT_EQ(c[3], 0.75f);
  EXPECT_EQ(CallSlot<HRESULT>(i, 4, static_cast<float*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(a->GetTexture(0), nullptr);

  // Taken while the object is still alive, which is why its destruction shows as one less.
  const int64_t live = QV::RefObj::LiveCount();
  i->Release();
  EXPECT_EQ(a->Release(), 0u);  // the creation reference
  EXPECT_EQ(QV::RefObj::LiveCount(), live - 1);
}

TEST(Appearance, StylesCopyColourAndWidth) {
  StyleBase point;
  EXPECT_EQ(point.GetType(), Appearance::PointStyleType);
  EXPECT_EQ(point.GetWidth(), 1.0);
  float c[4];
  point.GetColor(c);
  EXPECT_EQ(c[0] + c[1] + c[2], 0.0f);  // black
  EXPECT_EQ(c[3], 1.0f);

  LineStyle line;
  line.SetWidth(3);
  line.SetColor(1, 0, 0, 1);
  EXPECT_EQ(line.GetType(), Appearance::LineStyleType);
  const StyleBase& asBase = line;
  EXPECT_EQ(asBase.GetWidth(), 3.0);

  // The width is set through the line and read back through the base, so both share one stored
  // value; the type still comes from the class being constructed.
  const StyleBase fromLine(line);  // a style: colour and width
  fromLine.GetColor(c);
  EXPECT_EQ(c[0], 1.0f);
  EXPECT_EQ(fromLine.GetWidth(), 3.0);
  EXPECT_EQ(fromLine.GetType(), Appearance::PointStyleType);

  Appearance material(Appearance::SurfaceMaterialType);
  material.SetColor(0, 1, 0, 0.5f);
  const LineStyle fromMaterial(material);  // not a style: colour only, width 1
  fromMaterial.GetColor(c);
  EXPECT_EQ(c[1], 1.0f);
  EXPECT_EQ(c[3], 0.5f);
  EXPECT_EQ(fromMaterial.GetWidth(), 1.0);
  EXPECT_EQ(fromMaterial.GetType(), Appearance::LineStyleType);

  LineStyle copy(line);
  EXPECT_EQ(copy.GetRefCount(), 1);  // a new object, not the source's count
  EXPECT_EQ(copy.GetType(), Appearance::LineStyleType);
  StyleBase assigned;
  // Assignment carries the width 3 across, but the type was fixed when the object was constructed.
  assigned = line;  // colour and width; it stays a point style
  EXPECT_EQ(assigned.GetType(), Appearance::PointStyleType);
  EXPECT_EQ(assigned.GetWidth(), 3.0);
  // A material has no width to give. Copying into an existing style therefore keeps its 3, whereas
  // constructing from a material started at 1.
  copy.Copy(material);
  EXPECT_EQ(copy.GetWidth(), 3.0);
  copy.GetColor(c);
  EXPECT_EQ(c[1], 1.0f);

  // Copies carry their own interface part.
  IAppearance_QV* i = nullptr;
  ASSERT_EQ(QueryAs(&copy, IID_IAppearance_QV, &i), S_OK);
  int type = -1;
  i->GetType(&type);
  EXPECT_EQ(type, 1);
  void* raw = nullptr;
  i->QueryInterface(IID_ImplPointer, &raw);
  // The cast to RefObj comes first because a base class can sit at a different address from the
  // whole object, and a void pointer compares addresses only.
  EXPECT_EQ(raw, static_cast<void*>(static_cast<QV::RefObj*>(&copy)));
  i->Release();
}
