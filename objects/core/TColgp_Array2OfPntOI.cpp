/*
 * Presents one grid of points through two addressing schemes and an object interface.
 * IRV_TColgp_Array2OfPnt hands its row and column to the base unshifted, whereas IPointMatrix_QV
 * counts from 0 and goes through PointAt, which adds the grid's lower bounds. Comparing and
 * copying first recover the other wrapper with PointMatrixOf, so they work only between objects of
 * this class. All parts act on the single array that Val() gives, which is null until one is
 * created.
 */
#include "objects/core/TColgp_Array2OfPntOI.h"

#include "host/basis/WXHash.h"
#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

namespace {

// Two grids of the same size whose points at the same places from their lower bounds lie within
// 1e-10; two missing grids are equal, a missing and a present one are not.
bool SamePoints(const NCollection_Array2<gp_Pnt>* a, const NCollection_Array2<gp_Pnt>* b) {
  if (!a || !b) return !a && !b;
  // Must precede the loops, which run over a's size but index b as well.
  if (a->NbRows() != b->NbRows() || a->NbColumns() != b->NbColumns()) return false;
  // Offsets make the bounds irrelevant: for rows 1..2 against rows 0..1, r = 0 compares row 1 of a
  // with row 0 of b.
  for (int r = 0; r < a->NbRows(); ++r)
    for (int c = 0; c < a->NbColumns(); ++c)
      if (a->Value(a->LowerRow() + r, a->LowerCol() + c).Distance(b->Value(b->LowerRow() + r, b->LowerCol() + c)) >
          1e-10)
        return false;
  return true;
}

// The point matrix behind other, recognised by IPointMatrix_QV; null when other is none.
TColgp_Array2OfPntOI* PointMatrixOf(IUnknown* other, ComPtr<IUnknown>& keep) {
  return ImplCast<TColgp_Array2OfPntOI>(other, IID_IPointMatrix_QV, keep);
}

}  // namespace

HRESULT TColgp_Array2OfPntOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TColgp_Array2OfPntOI> table{
      QiPart<&TColgp_Array2OfPntOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&TColgp_Array2OfPntOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&TColgp_Array2OfPntOI::m_xObject_QV>(IID_IObject_QV),
      QiPart<&TColgp_Array2OfPntOI::m_xRV_TColStd_Array2>(IID_IRV_TColStd_Array2),
      QiPart<&TColgp_Array2OfPntOI::m_xPointMatrix_QV>(IID_IPointMatrix_QV),
      QiPart<&TColgp_Array2OfPntOI::m_xRV_TColgp_Array2OfPnt>(IID_IRV_TColgp_Array2OfPnt),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

// Maps a 0-based position to the stored point. With rows 1..3 and columns 1..4, (0, 0) gives
// element (1, 1), (2, 3) gives (3, 4), and row 3 is DISP_E_BADINDEX. The pointer leads into the
// array itself, so callers use it at once and do not keep it; it is set only when the answer is
// S_OK, which is why they test for exactly that.
HRESULT TColgp_Array2OfPntOI::PointAt(int row, int col, gp_Pnt*& at) const {
  Array* a = Val();
  if (!a) return ERROR_INVALID_STATE;
  if (row < 0 || row >= a->NbRows() || col < 0 || col >= a->NbColumns()) return DISP_E_BADINDEX;
  at = &a->ChangeValue(a->LowerRow() + row, a->LowerCol() + col);
  return S_OK;
}

// ---- IRV_TColgp_Array2OfPnt --------------------------------------------------------------------

HRESULT TColgp_Array2OfPntOI::XRV_TColgp_Array2OfPnt::Init(int rowLower, int rowUpper, int colLower, int colUpper) {
  return m_outer->Create(rowLower, rowUpper, colLower, colUpper);
}

HRESULT TColgp_Array2OfPntOI::XRV_TColgp_Array2OfPnt::SetValue(int row, int col, const WXPoint* value) {
  if (!value) return DISP_E_PARAMNOTOPTIONAL;
  gp_Pnt item;
  MatrOCCAdaptor::WXPointTo(*value, item);
  return m_outer->WriteItem(item, row, col);
}

HRESULT TColgp_Array2OfPntOI::XRV_TColgp_Array2OfPnt::Value(int row, int col, WXVect* out) {
  return m_outer->ReadItem(
      out, [](const gp_Pnt& p, WXVect& o) { MatrOCCAdaptor::Copy(o, p); }, row, col);
}

// ---- IPointMatrix_QV ---------------------------------------------------------------------------

HRESULT TColgp_Array2OfPntOI::XPointMatrix_QV::GetSize(int* rows, int* cols) {
  // Without an array the size is 0 by 0, not an error. Either pointer may be null, which the two
  // count getters rely on.
  const Array* a = m_outer->Val();
  if (rows) *rows = a ? a->NbRows() : 0;
  if (cols) *cols = a ? a->NbColumns() : 0;
  return S_OK;
}

// The bounds start at 1 although this interface counts from 0: SetSize(2, 3) makes rows 1..2 and
// columns 1..3, whose last point is GetPoint(1, 2).
HRESULT TColgp_Array2OfPntOI::XPointMatrix_QV::SetSize(int rows, int cols) { return m_outer->Create(1, rows, 1, cols); }

HRESULT TColgp_Array2OfPntOI::XPointMatrix_QV::GetPoint(int row, int col, WXVect* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  gp_Pnt* at = nullptr;
  const HRESULT hr = m_outer->PointAt(row, col, at);
  // On failure the caller's point is left as it was.
  if (hr == S_OK) MatrOCCAdaptor::Copy(*out, *at);
  return hr;
}

HRESULT TColgp_Array2OfPntOI::XPointMatrix_QV::GetPoint(int row, int col, double* x, double* y, double* z) {
  // All three pointers are required, since Coord writes through each of them.
  if (!x || !y || !z) return DISP_E_PARAMNOTOPTIONAL;
  gp_Pnt* at = nullptr;
  const HRESULT hr = m_outer->PointAt(row, col, at);
  if (hr == S_OK) at->Coord(*x, *y, *z);
  return hr;
}

HRESULT TColgp_Array2OfPntOI::XPointMatrix_QV::SetPoint(int row, int col, const WXPoint* p) {
  if (!p) return DISP_E_PARAMNOTOPTIONAL;
  gp_Pnt* at = nullptr;
  const HRESULT hr = m_outer->PointAt(row, col, at);
  // Writes straight into the stored element, with no WriteItem call.
  if (hr == S_OK) MatrOCCAdaptor::WXPointTo(*p, *at);
  return hr;
}

HRESULT TColgp_Array2OfPntOI::XPointMatrix_QV::SetPoint(int row, int col, double x, double y, double z) {
  gp_Pnt* at = nullptr;
  const HRESULT hr = m_outer->PointAt(row, col, at);
  if (hr == S_OK) at->SetCoord(x, y, z);
  return hr;
}

HRESULT TColgp_Array2OfPntOI::XPointMatrix_QV::CopyFrom(IPointMatrix_QV* other) {
  ComPtr<IUnknown> keep;
  TColgp_Array2OfPntOI* source = PointMatrixOf(other, keep);
  // A source without an array is refused here, while IObject_QV::CopyFrom passes such a source on
  // to Copy.
  if (!source || !source->Val()) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->Copy(*source);
  return S_OK;
}

// A null out is accepted with S_OK here, unlike in GetPoint.
HRESULT TColgp_Array2OfPntOI::XPointMatrix_QV::GetRowCount(int* out) { return out ? GetSize(out, nullptr) : S_OK; }

HRESULT TColgp_Array2OfPntOI::XPointMatrix_QV::GetColumnCount(int* out) { return out ? GetSize(nullptr, out) : S_OK; }

// ---- IObject_QV --------------------------------------------------------------------------------

HRESULT TColgp_Array2OfPntOI::XObject_QV::IsSame(IUnknown* other, VARIANT_BOOL* result) {
  if (!result) return DISP_E_PARAMNOTOPTIONAL;
  *result = VARIANT_FALSE;
  ComPtr<IUnknown> keep;
  TColgp_Array2OfPntOI* o = PointMatrixOf(other, keep);
  if (!o) return DISP_E_PARAMNOTOPTIONAL;
  // Compares array pointers, not points: equal points in separate arrays are not the same, but two
  // wrappers that both lack an array are.
  if (o->Val() == m_outer->Val()) *result = VARIANT_TRUE;
  return S_OK;
}

// Three outcomes: 1 for equal, 0 for different, and -1, set before the check, when other is not a
// point matrix. The dictionary is ignored, so a "Tolerance" entry has no effect and the limit
// stays at the 1e-10 of SamePoints.
HRESULT TColgp_Array2OfPntOI::XObject_QV::IsEqual(IUnknown* other, IDictionary_QV*, int* result) {
  if (!result) return DISP_E_PARAMNOTOPTIONAL;
  *result = -1;
  ComPtr<IUnknown> keep;
  TColgp_Array2OfPntOI* o = PointMatrixOf(other, keep);
  if (!o) return DISP_E_PARAMNOTOPTIONAL;
  *result = SamePoints(m_outer->Val(), o->Val()) ? 1 : 0;
  return S_OK;
}

HRESULT TColgp_Array2OfPntOI::XObject_QV::GetHash(unsigned int* out) {
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  *out = WXHash::Hash(m_outer->Val());
  return S_OK;
}

HRESULT TColgp_Array2OfPntOI::XObject_QV::CopyFrom(IUnknown* other) {
  ComPtr<IUnknown> keep;
  TColgp_Array2OfPntOI* source = PointMatrixOf(other, keep);
  // Refused before Copy, so a foreign object leaves this grid unchanged.
  if (!source) return DISP_E_PARAMNOTOPTIONAL;
  m_outer->Copy(*source);
  return S_OK;
}

HRESULT TColgp_Array2OfPntOI::XObject_QV::Clone(IUnknown** out) {
  // Checked before NewCopy, so that no copy is made that nobody would receive.
  if (!out) return DISP_E_PARAMNOTOPTIONAL;
  return HandOutAs<IObject_QV>(m_outer->NewCopy(), out);
}

}  // namespace QV
