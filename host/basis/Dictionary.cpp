/*
 * Keeps typed values in a vector that is searched from the front, so a lookup takes time in
 * proportion to the number of keys. The setters store through Put; the typed getters look the key
 * up with Find and give its value only when the stored type is the one asked for, converting
 * nothing. The nested XDictionary_QV offers the same operations over COM: it checks its pointers,
 * calls the outer dictionary and turns strings and booleans into BSTR and VARIANT_BOOL.
 */
#include "host/basis/Dictionary.h"

#include <cstring>

#include "platform/com/ImplCast.h"

namespace QV {

HRESULT Dictionary::QueryInterface(REFIID iid, void** out) {
  static const QiTable<Dictionary> table{
      QiPart<&Dictionary::m_xDictionary>(IID_IDictionary_QV),
      QiPart<&Dictionary::m_xDictionary>(IID_IUnknown),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

// The result points into the vector, so it must not be kept across a Put, Remove or Clear.
const Dictionary::Value* Dictionary::Find(const char* key) const {
  if (!key) return nullptr;
  for (const auto& item : m_items)
    if (item.first == key) return &item.second;
  return nullptr;
}

// A replaced key keeps its place: setting a, then b, then a again leaves a at index 0. A null key
// stores nothing.
void Dictionary::Put(const char* key, Value v) {
  if (!key) return;
  for (auto& item : m_items)
    if (item.first == key) {
      item.second = std::move(v);
      return;
    }
  m_items.emplace_back(key, std::move(v));
}

Dictionary::Type Dictionary::TypeOf(const char* key) const {
  const Value* v = Find(key);
  // The variant lists its alternatives in the order of the Type numbers, so the index is the type:
  // a double has index 3, TypeDouble. Changing the order of either list breaks this.
  return v ? Type(v->index()) : TypeNone;
}

// A null value is stored as an empty string, so the key then exists and Has answers true.
void Dictionary::SetString(const char* key, const char* value) { Put(key, std::string(value ? value : "")); }
// On a missing or other-typed key `out` keeps what the caller had in it.
bool Dictionary::GetString(const char* key, std::string& out) const {
  const Value* v = Find(key);
  if (!v || !std::holds_alternative<std::string>(*v)) return false;
  out = std::get<std::string>(*v);
  return true;
}
// A missing key and a stored empty string read alike here; the overload above tells them apart.
std::string Dictionary::GetString(const char* key) const {
  std::string s;
  GetString(key, s);
  return s;
}

void Dictionary::SetInt(const char* key, int32_t value) { Put(key, value); }
// A stored 0x7fffffff reads like a missing key; HasInt distinguishes the two.
int32_t Dictionary::GetInt(const char* key) const { return Read<int32_t>(key, kMissingInt); }
void Dictionary::SetDouble(const char* key, double value) { Put(key, value); }
double Dictionary::GetDouble(const char* key) const { return Read<double>(key, kMissingDouble); }
void Dictionary::SetBool(const char* key, bool value) { Put(key, value); }
bool Dictionary::GetBool(const char* key) const { return Read<bool>(key, false); }
void Dictionary::SetPointer(const char* key, void* value) { Put(key, value); }
void* Dictionary::GetPointer(const char* key) const { return Read<void*>(key, nullptr); }
// The static type of the value picks the alternative: an IUnknown* is kept as an interface, not as
// the void* it could also convert to.
void Dictionary::SetInterface(const char* key, IUnknown* value) { Put(key, value); }
IUnknown* Dictionary::GetInterface(const char* key) const { return Read<IUnknown*>(key, nullptr); }
void Dictionary::SetThreeState(const char* key, ETri value) { Put(key, value); }
ETri Dictionary::GetThreeState(const char* key) const { return Read<ETri>(key, ETri_Undetermined); }

bool Dictionary::Remove(const char* key) {
  if (!key) return false;
  for (auto it = m_items.begin(); it != m_items.end(); ++it)
    if (it->first == key) {
      // Later keys move down by one index, so a loop over GetKeyAt that removes as it goes must
      // not advance after a removal.
      m_items.erase(it);
      return true;
    }
  return false;
}

// The text belongs to the stored key, so a caller that changes the dictionary has to copy it
// first.
const char* Dictionary::GetKeyAt(int index) const {
  if (index < 0 || index >= int(m_items.size())) return nullptr;
  return m_items[size_t(index)].first.c_str();
}

Dictionary* DictionaryOf(IUnknown* p, ComPtr<IUnknown>& keep) {
  return ImplCast<Dictionary>(p, IID_IDictionary_QV, keep);
}

// --- IDictionary_QV -------------------------------------------------------------------------

#define QV_DICT_NEED(p) \
  if (!(p)) return DISP_E_PARAMNOTOPTIONAL

// Across this interface a null key or result pointer ends the call before the dictionary is
// touched. A null value is no error here.
HRESULT Dictionary::XDictionary_QV::SetString(const char* key, const char* value) {
  QV_DICT_NEED(key);
  m_outer->SetString(key, value);
  return S_OK;
}
// An absent or other-typed key still answers S_OK, with an empty string; the other typed getters
// likewise give their missing value.
HRESULT Dictionary::XDictionary_QV::GetString(const char* key, BSTR* out) {
  QV_DICT_NEED(key);
  QV_DICT_NEED(out);
  *out = BstrFromUtf8(m_outer->GetString(key).c_str());
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::SetInt(const char* key, int value) {
  QV_DICT_NEED(key);
  m_outer->SetInt(key, value);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::GetInt(const char* key, int* out) {
  QV_DICT_NEED(key);
  QV_DICT_NEED(out);
  *out = m_outer->GetInt(key);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::SetBool(const char* key, VARIANT_BOOL value) {
  QV_DICT_NEED(key);
  m_outer->SetBool(key, value != 0);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::GetBool(const char* key, VARIANT_BOOL* out) {
  QV_DICT_NEED(key);
  QV_DICT_NEED(out);
  *out = ToVB(m_outer->GetBool(key));
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::SetThreeState(const char* key, int value) {
  QV_DICT_NEED(key);
  // The sign decides: 5 is stored as ETri_True, 0 as ETri_False and -1 as ETri_Undetermined.
  m_outer->SetThreeState(key, value > 0 ? ETri_True : value == 0 ? ETri_False : ETri_Undetermined);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::SetDouble(const char* key, double value) {
  QV_DICT_NEED(key);
  m_outer->SetDouble(key, value);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::GetDouble(const char* key, double* out) {
  QV_DICT_NEED(key);
  QV_DICT_NEED(out);
  *out = m_outer->GetDouble(key);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::GetThreeState(const char* key, int* out) {
  QV_DICT_NEED(key);
  QV_DICT_NEED(out);
  *out = m_outer->GetThreeState(key);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::SetInterface(const char* key, IUnknown* value) {
  QV_DICT_NEED(key);
  m_outer->SetInterface(key, value);
  return S_OK;
}
// No reference is added for the caller, unlike the usual COM rule for returned interfaces, so the
// caller must not release the result on account of this call.
HRESULT Dictionary::XDictionary_QV::GetInterface(const char* key, IUnknown** out) {
  QV_DICT_NEED(key);
  QV_DICT_NEED(out);
  *out = m_outer->GetInterface(key);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::Remove(const char* key) {
  QV_DICT_NEED(key);
  // Whether the key existed is dropped: removing an absent key also answers S_OK.
  m_outer->Remove(key);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::Clear() {
  m_outer->Clear();
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::GetCount(int* out) {
  QV_DICT_NEED(out);
  *out = m_outer->GetCount();
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::GetKeyAt(int index, BSTR* out) {
  QV_DICT_NEED(out);
  const char* key = m_outer->GetKeyAt(index);
  // A bad index leaves `out` unwritten.
  if (!key) return DISP_E_BADINDEX;
  *out = BstrFromUtf8(key);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::GetType(const char* key, int* out) {
  QV_DICT_NEED(key);
  QV_DICT_NEED(out);
  *out = m_outer->TypeOf(key);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::SetPointer(const char* key, void* value) {
  QV_DICT_NEED(key);
  m_outer->SetPointer(key, value);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::GetPointer(const char* key, void** out) {
  QV_DICT_NEED(key);
  QV_DICT_NEED(out);
  *out = m_outer->GetPointer(key);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::IsEmpty(VARIANT_BOOL* out) {
  QV_DICT_NEED(out);
  *out = ToVB(m_outer->GetCount() == 0);
  return S_OK;
}
HRESULT Dictionary::XDictionary_QV::Has(const char* key, VARIANT_BOOL* out) {
  QV_DICT_NEED(key);
  QV_DICT_NEED(out);
  *out = ToVB(m_outer->Has(key));
  return S_OK;
}

}  // namespace QV
