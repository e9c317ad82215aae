#pragma once
// What a wrapper class is written with: the count-0 base, the QueryInterface table, the typed
// hand-out and query helpers, and the checked and unchecked unwraps.
//
// How to write a wrapper class
//
// 1. The interface, in its own header under interfaces/: its slots in order from 3, each with its
//    slot number; its identifier in the registry (interfaces/Identifiers.h, X(IFoo_QV, "{...}"));
//    and beside the declaration its stub base, whose every slot answers E_NOTIMPL:
//
//      struct IFoo_QV : IUnknown {
//        virtual HRESULT GetCount(int* out) = 0;  // 3
//        virtual HRESULT Add(double value) = 0;   // 4
//        virtual HRESULT Clear() = 0;             // 5
//      };
//
//      template <class Outer>
//      struct IFoo_QVStubs : InterfacePart<Outer, IFoo_QV> {
//        using InterfacePart<Outer, IFoo_QV>::InterfacePart;
//        HRESULT GetCount(int*) override { return E_NOTIMPL; }
//        HRESULT Add(double) override { return E_NOTIMPL; }
//        HRESULT Clear() override { return E_NOTIMPL; }
//      };
//
// 2. The class, on WrapperObj (its count starts at 0, a copy's too). One part per interface,
//    derived from the interface's stub base and naming only the slots it builds, so the header
//    shows what is built. Held data are members that count and copy themselves: OCCT handles and
//    values, ComPtr (RefPtr for host objects) for every reference the object holds, vectors of
//    them; then there is no copy constructor, assignment or destructor to write (parts are copied
//    with their object and forward to the copy).
//
//      class QV_API FooOI : public WrapperObj {
//       public:
//        HRESULT QueryInterface(REFIID iid, void** out) override;
//        static FooOI* GetInverse(IUnknown* p) { return InverseOf<FooOI>(p); }
//
//       private:
//        struct XFoo_QV : IFoo_QVStubs<FooOI> {
//          using IFoo_QVStubs::IFoo_QVStubs;
//          HRESULT GetCount(int* out) override;
//          HRESULT Add(double value) override;
//        };
//        XFoo_QV m_xFoo_QV{this};
//        std::vector<double> m_values;
//      };
//
//      HRESULT FooOI::QueryInterface(REFIID iid, void** out) {
//        static const QiTable<FooOI> table{
//            QiPart<&FooOI::m_xFoo_QV>(IID_IFoo_QV),  // the identifier must name the part's interface
//            QiPart<&FooOI::m_xFoo_QV>(IID_IUnknown),
//            QiSelf(),                                // the implementation pointer
//        };
//        return table.Query(this, iid, out);
//      }
//
//      HRESULT FooOI::XFoo_QV::GetCount(int* out) {
//        if (!out) return DISP_E_PARAMNOTOPTIONAL;
//        *out = int(m_outer->m_values.size());
//        return S_OK;
//      }
//
//    A new result goes out typed, and is destroyed when the hand-out fails:
//    `return HandOutAs<IFoo_QV>(new FooOI, out);`. An interface argument is read through the
//    checked unwrap, which holds the argument's answer while the caller reads:
//    `ComPtr<IUnknown> keep; if (FooOI* other = ImplCast<FooOI>(arg, IID_IFoo_QV, keep)) ...`.
//    Other entries of the table: QiTearOff (a new object's answer), QiBaseClass<Base>(),
//    QiDelegateTo<&FooOI::m_owner>() (what a held pointer holds), QiDelegate (any other object to
//    ask), and .When(&FooOI::Holds) on any entry to make it count only while a rule holds.
//
// 3. Its row in the protocol table (tests/objects/core/WrapperProtocolTest.cpp), which checks the
//    rules every class shares; the class's own test then checks only what is its own:
//
//      {"FooOI", [] { return new QV::FooOI; }, {{&IID_IFoo_QV, "foo"}, {&IID_IUnknown, "foo"}}},
#include "host/basis/WrapperObj.h"
#include "objects/core/InverseOf.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "platform/com/ImplCast.h"
#include "platform/com/QiTable.h"
