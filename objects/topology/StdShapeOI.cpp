/*
 * Answers interface queries for the primitive-shape service from one shared table, in which three
 * embedded parts serve the three interfaces and the first is also IUnknown.
 */
#include "objects/topology/StdShapeOI.h"

#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(StdShapeOI)

namespace QV {

HRESULT StdShapeOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<StdShapeOI> table{
      QiPart<&StdShapeOI::m_xStdShape>(IID_IStdShape),
      QiPart<&StdShapeOI::m_xStdShape>(IID_IUnknown),
      QiPart<&StdShapeOI::m_xStdShape_QV>(IID_IStdShape_QV),
      QiPart<&StdShapeOI::m_xStdShapeRef_QV>(IID_IStdShapeRef_QV),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

}  // namespace QV
