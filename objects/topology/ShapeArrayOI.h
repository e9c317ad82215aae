#pragma once
// The ordered list of topology node interfaces in which nodes hand out their sub-shapes,
// ancestors, faces, edges and vertices. Every element holds one reference that the array owns
// and gives back when it is destroyed.
//
// The class members below and the reading slots of IShapeArray_QV are available; the slots that
// change the array answer 0x80004001 for now.
#include <cstdint>
#include <vector>

#include "host/basis/RefObj.h"
#include "interfaces/IShapeArray_QV.h"
#include "platform/com/Export.h"
#include "platform/com/InterfacePart.h"

namespace QV {

class QV_API ShapeArrayOI : public RefObj {
 public:
  ShapeArrayOI();
  // Takes its own reference on every element.
  ShapeArrayOI(const ShapeArrayOI& other);
  // Gives back the elements it held and takes its own reference on the new ones.
  ShapeArrayOI& operator=(const ShapeArrayOI& other);
  ~ShapeArrayOI() override;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // Appends the pointer unless it is null or already listed; with addRef the array takes a
  // reference, otherwise it takes over one the caller holds. False when the pointer was refused:
  // a caller that passed its own reference then still holds it and gives it back.
  bool Add(IBRepShape_QV* shape, bool addRef);
  int64_t GetCount() const { return int64_t(m_shapes.size()); }
  // Gives back every element's reference; the pointers stay listed (the caller forgets them).
  void ReleaseAll();

  static ShapeArrayOI* GetInverse(IUnknown* p);

 private:
  struct XShapeArray_QV : InterfacePart<ShapeArrayOI, IShapeArray_QV> {
    using InterfacePart::InterfacePart;
    HRESULT GetCount(int* out) override;
    HRESULT IsEmpty(VARIANT_BOOL* out) override;
    HRESULT Get(int i, IBRepShape_QV** out) override;
    HRESULT Set(int i, IBRepShape_QV* shape) override;
    HRESULT Add(IBRepShape_QV* shape) override;
    HRESULT Insert(int i, IBRepShape_QV* shape) override;
    HRESULT IndexOf(IBRepShape_QV* shape, int* out) override;
    HRESULT RemoveAt(int i) override;
    HRESULT Clear() override;
    HRESULT Remove(IBRepShape_QV* shape) override;
  };

  XShapeArray_QV m_xShapeArray_QV{this};
  std::vector<IBRepShape_QV*> m_shapes;
};

}  // namespace QV
