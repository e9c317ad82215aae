// Compiled, not run: with QV_CASE 0 every use below is sound and must compile, and every stub
// base must be complete (not abstract); each other case is one misuse that must not compile.
#include <type_traits>

#include "host/basis/IArrayBool_QV.h"
#include "host/basis/IArrayDouble_QV.h"
#include "host/basis/IArrayInt_QV.h"
#include "host/basis/IDictionary_QV.h"
#include "host/basis/IObject_QV.h"
#include "host/basis/ISetR1_QV.h"
#include "host/basis/WrapperObj.h"
#include "host/linalg/IFrame_QV.h"
#include "host/linalg/IMatrix_QV.h"
#include "host/linalg/IObjectOriented.h"
#include "host/linalg/IPointArray_QV.h"
#include "host/model/IEntity_QV.h"
#include "host/model/IModel_QV.h"
#include "host/model/INotify.h"
#include "host/planar/I2DPointArray_QV.h"
#include "host/planar/IAppearance_QV.h"
#include "host/planar/IFrame2d_QV.h"
#include "interfaces/IBRepBuilder_QV.h"
#include "interfaces/IBRepShape_QV.h"
#include "interfaces/IEngrave_QV.h"
#include "interfaces/IGeometricObject_QV.h"
#include "interfaces/IObject_TW.h"
#include "interfaces/IRV_BRepBuilderAPI_MakePolygon.h"
#include "interfaces/IRV_BRep_Builder.h"
#include "interfaces/IRV_Geom_Surface.h"
#include "interfaces/IRV_Standard_Object.h"
#include "interfaces/IRV_TopExp_Explorer.h"
#include "interfaces/IRV_TopoDS_Shape.h"
#include "interfaces/IRV_TopoDS_Wire.h"
#include "interfaces/IShapeArray_QV.h"
#include "interfaces/IStdShape.h"
#include "interfaces/IStdShapeRef_QV.h"
#include "interfaces/IStdShape_QV.h"
#include "interfaces/ITextSection_TW.h"
#include "interfaces/IUVSurface_QV.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "platform/com/QiTable.h"

namespace {

// Checks at compile time that the interface stubs are complete and that the typed identifier
// helpers accept matching types and refuse others. Probe has just the three IUnknown methods and
// serves as the class argument for each stubs template, and Complete asks whether the result still
// has a pure virtual method. Sample puts one stub into a wrapper class with a query table, and
// Uses passes Sample objects through the hand-out and query helpers. QV_CASE is read by the
// preprocessor, so each misuse needs a compilation of its own.
struct Probe {
  HRESULT QueryInterface(REFIID, void**) { return E_NOINTERFACE; }
  ULONG AddRef() { return 1; }
  ULONG Release() { return 1; }
};

// Takes the template itself, so Complete<IFrame_QVStubs> examines IFrame_QVStubs<Probe>. An
// interface method that the stubs do not override leaves that class abstract and makes this false.
template <template <class> class Stubs>
constexpr bool Complete = !std::is_abstract<Stubs<Probe>>::value;

// A failed assertion points at its whole group. Stubs templates are listed by hand, so a new one
// is checked only once it is added here.
static_assert(Complete<IArrayBool_QVStubs> && Complete<IArrayDouble_QVStubs> && Complete<IArrayInt_QVStubs>);
static_assert(Complete<IDictionary_QVStubs> && Complete<IObject_QVStubs> && Complete<ISetR1_QVStubs>);
static_assert(Complete<IFrame_QVStubs> && Complete<IMatrix_QVStubs> && Complete<IObjectOrientedStubs>);
static_assert(Complete<IPointArray_QVStubs> && Complete<IEntity_QVStubs> && Complete<IModel_QVStubs>);
static_assert(Complete<INotifyStubs> && Complete<I2DPointArray_QVStubs> && Complete<IAppearance_QVStubs>);
static_assert(Complete<IFrame2d_QVStubs> && Complete<IBRepShape_QVStubs> && Complete<IGeometricObject_QVStubs>);
static_assert(Complete<IObject_TWStubs> && Complete<IRV_BRepBuilderAPI_MakePolygonStubs>);
static_assert(Complete<IRV_Geom_SurfaceStubs> && Complete<IRV_Standard_ObjectStubs>);
static_assert(Complete<IRV_TopExp_ExplorerStubs> && Complete<IRV_TopoDS_ShapeStubs> && Complete<IRV_TopoDS_WireStubs>);
static_assert(Complete<IShapeArray_QVStubs> && Complete<IUVSurface_QVStubs>);
static_assert(Complete<IBRepBuilder_QVStubs> && Complete<IRV_BRep_BuilderStubs> && Complete<IEngrave_QVStubs>);
static_assert(Complete<IStdShapeStubs> && Complete<IStdShape_QVStubs> && Complete<IStdShapeRef_QVStubs>);
static_assert(Complete<ITextSection_TWStubs>);

// Its base has an identifier and it has none, so case 4 also requires that a derived interface
// does not pick up the one of its base.
struct IUnnamed : IUnknown {};

class Sample : public QV::WrapperObj {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    // Built on the first call and shared by all Sample objects, so an entry names a member and not
    // an address; Query gets the object through `this`. IUnknown leads to the same part as
    // IFrame_QV, because COM expects one fixed IUnknown pointer per object.
    static const QiTable<Sample> table {
      QiPart<&Sample::m_xFrame>(IID_IFrame_QV),
          QiPart<&Sample::m_xFrame>(IID_IFrame),  // another identifier of the same interface
          QiPart<&Sample::m_xFrame>(IID_IUnknown),
#if QV_CASE == 1
          QiPart<&Sample::m_xFrame>(IID_IMatrix_QV),  // an identifier of another interface
#endif
    };
    return table.Query(this, iid, out);
  }
  // The stub is given the object it is a part of, so both have the same lifetime.
  IFrame_QVStubs<Sample> m_xFrame{this};
};

[[maybe_unused]] void Uses(IUnknown* p) {
  IFrame_QV* frame = nullptr;
  IUnknown* unknown = nullptr;
  HandOutAs<IFrame_QV>(new Sample, &frame);
  HandOutAs<IFrame_QV>(new Sample, &unknown);  // into a base of the interface
  HandOut(new Sample, IID_IFrame, &frame);
  // The identifier is written out here, and its interface type still has to fit the out-pointer.
  QueryAs(p, IID_IFrame_QV2, &frame);
  ComPtr<IFrame_QV> held = QueryAs<IFrame_QV>(p);
#if QV_CASE == 2
  IMatrix_QV* matrix = nullptr;
  HandOutAs<IFrame_QV>(new Sample, &matrix);  // out-pointer of another interface
#elif QV_CASE == 3
  IMatrix_QV* matrix = nullptr;
  QueryAs(p, IID_IFrame_QV, &matrix);  // out-pointer of another interface
#elif QV_CASE == 4
  ComPtr<IUnnamed> unnamed = QueryAs<IUnnamed>(p);  // an interface without an identifier
#endif
}

}  // namespace
