#include "host/basis/OIObj.h"

namespace QV {

OIObj::OIObj() { Construct(); }

OIObj::OIObj(RefObj* owner) : m_owner(owner) {
  if (m_owner) m_owner->AddRef();
  Construct();
}

OIObj::OIObj(const OIObj& other) : RefObj(other), m_owner(other.m_owner) {
  if (m_owner) m_owner->AddRef();
  Construct();
}

OIObj& OIObj::operator=(const OIObj& other) {
  RefObj* previous = m_owner;
  m_owner = other.m_owner;
  if (m_owner) m_owner->AddRef();
  if (previous) previous->Release();
  return *this;
}

OIObj::~OIObj() {
  if (m_owner) m_owner->Release();
}

}  // namespace QV
