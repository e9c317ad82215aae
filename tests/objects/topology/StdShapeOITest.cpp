// The primitive-shape service as the model layer makes it: through the registry, bound to the
// model's context, and asked at once for the interface its caller wants. Its own parts and
// counting are checked in the protocol table.
#include <gtest/gtest.h>

#include "objects/topology/StdShapeOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/services/WrapperRegistry.h"
#include "tests/support/IidList.h"

namespace {

using QV::StdShapeOI;

// Stands for the model's context, which the service only keeps until its operations are built.
QV::ContextAdaptor* SomeContext() {
  static char storage;
  return reinterpret_cast<QV::ContextAdaptor*>(&storage);
}

}  // namespace

TEST(StdShapeOI, TheModelLayerBindsItsContextAndGetsEachInterface) {
  const int64_t live = QV::RefObj::LiveCount();
  for (const GUID* asked : IidList{&IID_IStdShape, &IID_IStdShape_QV, &IID_IStdShapeRef_QV}) {
    SCOPED_TRACE(ToString(*asked));
    StdShapeOI* made = QV::NewWrapper<StdShapeOI>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Val(), nullptr);
    made->Val() = SomeContext();

    void* raw = nullptr;
    ASSERT_EQ(HandOut(made, *asked, &raw), S_OK);
    auto* out = static_cast<IUnknown*>(raw);
    EXPECT_EQ(made->GetRefCount(), 1);
    // Read back from below through the interface it was handed out for, still bound.
    ComPtr<IUnknown> keep;
    ASSERT_EQ(QV::WrapperCast<StdShapeOI>(out, *asked, keep), made);
    EXPECT_EQ(made->Val(), SomeContext());
    EXPECT_EQ(StdShapeOI(*made).Val(), SomeContext());  // a copy is bound to the same context
    keep.Reset();
    EXPECT_EQ(out->Release(), 0u);
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
