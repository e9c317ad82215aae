/*
 * Answers the queries and the copy call of the gp_Ax2 wrapper; the work on the value itself is
 * left to the shared parts named in the table, and a gp_Ax3 is made on request.
 */
#include "objects/core/gp_Ax2OI.h"

#include "objects/core/gp_Ax3OI.h"

namespace QV {

HRESULT gp_Ax2OI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_Ax2OI> table{
      QiPart<&gp_Ax2OI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_Ax2OI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&gp_Ax2OI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_Ax2OI::m_xRV_gp_Ax2>(IID_IRV_gp_Ax2),
      QiTearOff(IID_IRV_gp_Ax3, &Ax3View),
      QiPart<&gp_Ax2OI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

// A separate object: later changes of either value do not reach the other.
HRESULT gp_Ax2OI::Ax3View(gp_Ax2OI* self, REFIID iid, void** out) {
  // The new system starts right-handed like its source, but may become left-handed later, which a
  // gp_Ax2 cannot hold.
  return HandOut(new gp_Ax3OI(self->m_ax2), iid, out);
}

HRESULT gp_Ax2OI::XRV_Standard_Object::Copy(IUnknown** out) {
  return HandOutCopy(out, [this] { return new gp_Ax2OI(*m_outer); });
}

}  // namespace QV
