/*
 * Keeps a type fixed at construction and a four-float colour, and offers both through an interface
 * part that checks pointers and forwards to the outer object. The part calls the virtual GetColor
 * and SetColor, so overrides in derived classes take effect there too.
 */
#include "host/planar/Appearance.h"

namespace QV {

Appearance::Appearance(int type) : m_type(type) {}

// m_xAppearance is not in the list, so its default initializer binds the part to this new object,
// not to other.
Appearance::Appearance(const Appearance& other) : RefObj(other), m_type(other.m_type) {
  for (int i = 0; i < 4; ++i) m_color[i] = other.m_color[i];
}

Appearance& Appearance::operator=(const Appearance& other) {
  RefObj::operator=(other);
  for (int i = 0; i < 4; ++i) m_color[i] = other.m_color[i];
  return *this;
}

HRESULT Appearance::QueryInterface(REFIID iid, void** out) {
  // Both interface identifiers lead to the same part, so a query for IUnknown gives one stable
  // identity pointer, as COM requires.
  static const QiTable<Appearance> table{
      QiPart<&Appearance::m_xAppearance>(IID_IAppearance_QV),
      QiPart<&Appearance::m_xAppearance>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

void Appearance::GetColor(float rgba[4]) const {
  for (int i = 0; i < 4; ++i) rgba[i] = m_color[i];
}

void Appearance::SetColor(float r, float g, float b, float a) {
  m_color[0] = r;
  m_color[1] = g;
  m_color[2] = b;
  m_color[3] = a;
}

void Appearance::Copy(const Appearance& other) {
  float c[4];
  // Goes through the virtual getter and setter, unlike operator=, which copies m_color directly.
  other.GetColor(c);
  SetColor(c[0], c[1], c[2], c[3]);
}

HRESULT Appearance::XAppearance_QV::GetType(int* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = m_outer->GetType();
  return S_OK;
}

HRESULT Appearance::XAppearance_QV::GetColor(float rgba[4]) {
  if (!rgba) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->GetColor(rgba);
  return S_OK;
}

HRESULT Appearance::XAppearance_QV::SetColor(float r, float g, float b, float a) {
  m_outer->SetColor(r, g, b, a);
  return S_OK;
}

}  // namespace QV
