#include "host/basis/WXASMGeom.h"

namespace QV {
WXASMGeom::WXASMGeom() = default;

WXASMGeom::WXASMGeom(uint32_t productId, uint32_t logValue, uint16_t versionMajor, uint16_t versionMinor,
                     const unsigned char* productKey, char* productName)
    : m_productId(productId),
      m_logValue(logValue),
      m_versionMajor(versionMajor),
      m_versionMinor(versionMinor),
      m_productKey(productKey),
      m_productName(productName ? productName : "") {}

// The log, when one was made, is destroyed by the deleter its maker gave.
WXASMGeom::~WXASMGeom() = default;
}  // namespace QV
