#pragma once
// A point style (appearance type 0): a colour and a width. Base of the line style.
#include "host/planar/Appearance.h"

namespace QV {

class QV_API StyleBase : public Appearance {
 public:
  // Width 1, colour opaque black.
  StyleBase() : Appearance(PointStyleType) {}
  // The appearance's colour, and its width when it is a style (else 1).
  explicit StyleBase(const Appearance& from) : Appearance(PointStyleType) { Copy(from); }
  // A point style with the other's colour and width, whatever style the other is.
  StyleBase(const StyleBase& other) : Appearance(PointStyleType) { Copy(other); }
  StyleBase& operator=(const StyleBase& other) = default;

  // Colour, and the width when the other is a style.
  void Copy(const Appearance& other) override;

  double GetWidth() const { return m_width; }
  void SetWidth(double w) { m_width = w; }

 protected:
  explicit StyleBase(int type) : Appearance(type) {}

 private:
  double m_width = 1.0;
};

}  // namespace QV
