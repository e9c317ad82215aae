#include "objects/topology/BRep_BuilderOI.h"

#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(BRep_BuilderOI)

namespace QV {

HRESULT BRep_BuilderOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<BRep_BuilderOI> table{
      QiPart<&BRep_BuilderOI::m_xRV_BRep_Builder>(IID_IRV_BRep_Builder),
      QiPart<&BRep_BuilderOI::m_xRV_BRep_Builder>(IID_IUnknown),
      QiPart<&BRep_BuilderOI::m_xBRepBuilder_QV>(IID_IBRepBuilder_QV),
      // The topology builder mirror on the embedded builder joins here, answering
      // IRV_TopoDS_Builder with a new object each time.
  };
  return table.Query(this, iid, out);
}

}  // namespace QV
