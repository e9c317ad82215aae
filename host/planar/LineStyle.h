#pragma once
// A line style (appearance type 1): colour and width, read through StyleBase.
#include "host/planar/StyleBase.h"

namespace QV {

class QV_API LineStyle : public StyleBase {
 public:
  // Width 1, colour opaque black.
  LineStyle() : StyleBase(LineStyleType) {}
  // The appearance's colour, and its width when it is a style (else 1).
  explicit LineStyle(const Appearance& from) : StyleBase(LineStyleType) { Copy(from); }
  LineStyle(const LineStyle& other) : StyleBase(LineStyleType) { Copy(other); }
  LineStyle& operator=(const LineStyle& other) = default;
};

}  // namespace QV
