/*
 * Manages the context's named parameters: created on demand, duplicated on copy, released at the
 * end.
 */
#include "host/basis/QC.h"

#include "host/basis/Dictionary.h"

namespace QV {

QC::OwnedDictionary::OwnedDictionary(const OwnedDictionary& other)
    : dict(other.dict ? new Dictionary(*other.dict) : nullptr) {}

QC::OwnedDictionary& QC::OwnedDictionary::operator=(const OwnedDictionary& other) {
  if (&other != this) {
    // The copy is made before the old dictionary is released, so an exception while copying leaves
    // the target intact.
    Dictionary* copy = other.dict ? new Dictionary(*other.dict) : nullptr;
    if (dict) dict->Release();
    dict = copy;
  }
  return *this;
}

// The dictionary carries its creation reference; giving it back destroys it.
QC::OwnedDictionary::~OwnedDictionary() {
  if (dict) dict->Release();
}

Dictionary* QC::GetNamedParams(bool create) {
  // Without create, null tells the caller that no parameters were set up.
  if (!m_namedParams.dict && create) m_namedParams.dict = new Dictionary;
  return m_namedParams.dict;
}

}  // namespace QV
