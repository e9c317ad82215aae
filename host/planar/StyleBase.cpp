/*
 * Copying from an appearance that is no style leaves the width unchanged.
 */
#include "host/planar/StyleBase.h"

namespace QV {

void StyleBase::Copy(const Appearance& other) {
  Appearance::Copy(other);
  if (const auto* style = dynamic_cast<const StyleBase*>(&other)) m_width = style->m_width;
}

}  // namespace QV
