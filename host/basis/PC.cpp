/*
 * Implements copying, destruction and external path lookup of the persistence context. The
 * dictionary is the one counted member; the other pointers are copied as they are.
 */
#include "host/basis/PC.h"

#include "host/basis/Dictionary.h"

namespace QV {

PC::PC(const PC& other)
    : kindCode(other.kindCode),
      mode(other.mode),
      modelPath(other.modelPath),
      externalPath(other.externalPath),
      documentAdaptor(other.documentAdaptor),
      model(other.model),
      format(other.format),
      result(other.result),
      flags{other.flags[0], other.flags[1], other.flags[2]},
      dictionary(other.dictionary),
      childCursor(other.childCursor) {
  if (dictionary) dictionary->AddRef();
}

PC& PC::operator=(const PC& other) {
  if (&other == this) return *this;
  // AddRef comes before Release, so a dictionary held just by these two contexts goes 2, 3, 2 and
  // never nears zero.
  if (other.dictionary) other.dictionary->AddRef();
  if (dictionary) dictionary->Release();
  kindCode = other.kindCode;
  mode = other.mode;
  modelPath = other.modelPath;
  externalPath = other.externalPath;
  documentAdaptor = other.documentAdaptor;
  model = other.model;
  format = other.format;
  result = other.result;
  for (int i = 0; i < 3; ++i) flags[i] = other.flags[i];
  dictionary = other.dictionary;
  childCursor = other.childCursor;
  return *this;
}

PC::~PC() {
  if (dictionary) dictionary->Release();
}

CString PC::GetExternalPath(bool create) {
  // A stored external path wins, so after a call with create a later change of modelPath has no
  // effect here.
  if (!externalPath.IsEmpty()) return externalPath;
  if (modelPath.IsEmpty()) return CString();
  // The suffix is appended, not substituted: "a.x" gives "a.x.xocaf".
  CString derived = modelPath + ".xocaf";
  if (create) externalPath = derived;
  return derived;
}

}  // namespace QV
