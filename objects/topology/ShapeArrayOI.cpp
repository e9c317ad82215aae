#include "objects/topology/ShapeArrayOI.h"

#include <algorithm>

#include "objects/core/InverseOf.h"
#include "platform/com/QiTable.h"

namespace QV {

ShapeArrayOI::ShapeArrayOI() { Construct(); }

ShapeArrayOI::ShapeArrayOI(const ShapeArrayOI& other) : RefObj(other), m_shapes(other.m_shapes) {
  for (IBRepShape_QV* s : m_shapes) s->AddRef();
  Construct();
}

ShapeArrayOI& ShapeArrayOI::operator=(const ShapeArrayOI& other) {
  RefObj::operator=(other);
  if (&other != this) {
    std::vector<IBRepShape_QV*> previous;
    previous.swap(m_shapes);
    m_shapes = other.m_shapes;
    for (IBRepShape_QV* s : m_shapes) s->AddRef();
    for (IBRepShape_QV* s : previous) s->Release();
  }
  return *this;
}

ShapeArrayOI::~ShapeArrayOI() { ReleaseAll(); }

HRESULT ShapeArrayOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<ShapeArrayOI> table{
      QiPart<ShapeArrayOI, &ShapeArrayOI::m_xShapeArray_QV>(IID_IShapeArray_QV),
      QiPart<ShapeArrayOI, &ShapeArrayOI::m_xShapeArray_QV>(IID_IUnknown),
      QiSelf<ShapeArrayOI>(),
  };
  return table.Query(this, iid, out);
}

bool ShapeArrayOI::Add(IBRepShape_QV* shape, bool addRef) {
  if (!shape || std::find(m_shapes.begin(), m_shapes.end(), shape) != m_shapes.end()) return false;
  m_shapes.push_back(shape);
  if (addRef) shape->AddRef();
  return true;
}

void ShapeArrayOI::ReleaseAll() {
  for (IBRepShape_QV* s : m_shapes) s->Release();
}

ShapeArrayOI* ShapeArrayOI::GetInverse(IUnknown* p) { return InverseOf<ShapeArrayOI>(p); }

// --- IShapeArray_QV

HRESULT ShapeArrayOI::XShapeArray_QV::GetCount(int* out) {
  if (out) *out = int(m_outer->m_shapes.size());
  return S_OK;
}

HRESULT ShapeArrayOI::XShapeArray_QV::IsEmpty(VARIANT_BOOL* out) {
  if (!out) return S_OK;
  int n = 0;
  GetCount(&n);
  *out = n < 1 ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT ShapeArrayOI::XShapeArray_QV::Get(int i, IBRepShape_QV** out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  // A negative index wraps to a huge one and is refused by the checked access as well.
  IBRepShape_QV* s = m_outer->m_shapes.at(size_t(i));
  s->AddRef();
  *out = s;
  return S_OK;
}

HRESULT ShapeArrayOI::XShapeArray_QV::IndexOf(IBRepShape_QV* shape, int* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  const std::vector<IBRepShape_QV*>& v = m_outer->m_shapes;
  auto it = std::find(v.begin(), v.end(), shape);
  *out = it == v.end() ? -1 : int(it - v.begin());
  return S_OK;
}

// Not available yet.
HRESULT ShapeArrayOI::XShapeArray_QV::Set(int, IBRepShape_QV*) { return E_NOTIMPL; }
HRESULT ShapeArrayOI::XShapeArray_QV::Add(IBRepShape_QV*) { return E_NOTIMPL; }
HRESULT ShapeArrayOI::XShapeArray_QV::Insert(int, IBRepShape_QV*) { return E_NOTIMPL; }
HRESULT ShapeArrayOI::XShapeArray_QV::RemoveAt(int) { return E_NOTIMPL; }
HRESULT ShapeArrayOI::XShapeArray_QV::Clear() { return E_NOTIMPL; }
HRESULT ShapeArrayOI::XShapeArray_QV::Remove(IBRepShape_QV*) { return E_NOTIMPL; }

}  // namespace QV
