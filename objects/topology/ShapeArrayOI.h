#pragma once
// The ordered list of topology node interfaces in which nodes hand out their sub-shapes,
// ancestors, faces, edges and vertices. Every element holds one reference that the array owns
// and gives back when it is emptied or destroyed. Of IShapeArray_QV the reading slots are built.
// The nodes make and fill arrays from below through the wrapper registry, with the inline Add.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <TopoDS_Shape.hxx>

#include "interfaces/IShapeArray_QV.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API ShapeArrayOI : public WrapperObj {
 public:
  static constexpr char kClassName[] = "ShapeArrayOI";

  ShapeArrayOI() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // Appends the pointer unless it is null or already listed; with addRef the array takes a
  // reference, otherwise it takes over one the caller holds. False when the pointer was refused:
  // a caller that passed its own reference then still holds it and gives it back.
  bool Add(IBRepShape_QV* shape, bool addRef) {
    if (!shape || Find(shape) != m_shapes.end()) return false;
    m_shapes.push_back(addRef ? ComPtr<IBRepShape_QV>(shape) : ComPtr<IBRepShape_QV>::Attach(shape));
    return true;
  }
  // The shape of the node of element i; an index out of range raises std::out_of_range, an
  // element that is no node Standard_NullObject.
  const TopoDS_Shape& Get(int i) const;
  int64_t GetCount() const { return int64_t(m_shapes.size()); }
  // Gives back every element's reference and empties the array.
  void ReleaseAll() { m_shapes.clear(); }

  static ShapeArrayOI* GetInverse(IUnknown* p);

 private:
  struct XShapeArray_QV : IShapeArray_QVStubs<ShapeArrayOI> {
    using IShapeArray_QVStubs::IShapeArray_QVStubs;
    HRESULT GetCount(int* out) override;
    HRESULT IsEmpty(VARIANT_BOOL* out) override;
    HRESULT Get(int i, IBRepShape_QV** out) override;
    HRESULT IndexOf(IBRepShape_QV* shape, int* out) override;
  };

  // The element that is shape, or end().
  std::vector<ComPtr<IBRepShape_QV>>::const_iterator Find(const IBRepShape_QV* shape) const {
    return std::find_if(m_shapes.begin(), m_shapes.end(),
                        [shape](const ComPtr<IBRepShape_QV>& s) { return s.Get() == shape; });
  }

  XShapeArray_QV m_xShapeArray_QV{this};
  std::vector<ComPtr<IBRepShape_QV>> m_shapes;
};

}  // namespace QV
