#pragma once
// Named, typed values under exact, case-sensitive C-string keys, kept in insertion order. A Set
// replaces an earlier value of any type. Reading is strictly typed: a missing or other-typed key
// reads as the type's missing value. Pointers and interfaces are borrowed: never counted or freed.
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "host/basis/ETri.h"
#include "host/basis/IDictionary_QV.h"
#include "host/basis/RefObj.h"

namespace QV {

class QV_API Dictionary : public RefObj {
 public:
  // Value kinds, as IDictionary_QV::GetType numbers them.
  enum Type {
    TypeNone = 0,
    TypeString = 1,
    TypeInt = 2,
    TypeDouble = 3,
    TypeBool = 4,
    TypePointer = 5,
    TypeInterface = 6,
    TypeThreeState = 7
  };
  static constexpr int32_t kMissingInt = 0x7fffffff;
  static constexpr double kMissingDouble = 1e307;  // callers test >= 1e306

  // The creation reference (count 1); a copy is a new dictionary with the same values.
  Dictionary() = default;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  void SetString(const char* key, const char* value);
  void SetString(const char* key, const std::string& value) { SetString(key, value.c_str()); }
  std::string GetString(const char* key) const;
  bool GetString(const char* key, std::string& out) const;
  void SetInt(const char* key, int32_t value);
  int32_t GetInt(const char* key) const;
  void SetDouble(const char* key, double value);
  double GetDouble(const char* key) const;
  void SetBool(const char* key, bool value);
  bool GetBool(const char* key) const;
  void SetPointer(const char* key, void* value);
  void* GetPointer(const char* key) const;
  void SetInterface(const char* key, IUnknown* value);
  IUnknown* GetInterface(const char* key) const;
  void SetThreeState(const char* key, ETri value);
  ETri GetThreeState(const char* key) const;

  bool Has(const char* key) const { return TypeOf(key) != TypeNone; }
  bool HasString(const char* key) const { return TypeOf(key) == TypeString; }
  bool HasInt(const char* key) const { return TypeOf(key) == TypeInt; }
  bool HasDouble(const char* key) const { return TypeOf(key) == TypeDouble; }
  bool HasBool(const char* key) const { return TypeOf(key) == TypeBool; }
  bool HasPointer(const char* key) const { return TypeOf(key) == TypePointer; }
  bool HasInterface(const char* key) const { return TypeOf(key) == TypeInterface; }
  bool HasThreeState(const char* key) const { return TypeOf(key) == TypeThreeState; }
  Type TypeOf(const char* key) const;

  bool Remove(const char* key);
  void Clear() { m_items.clear(); }
  int GetCount() const { return int(m_items.size()); }
  const char* GetKeyAt(int index) const;

  // The IDictionary_QV part, to pass this dictionary to an interface operation.
  IDictionary_QV* Interface() { return &m_xDictionary; }

 private:
  using Value = std::variant<std::monostate, std::string, int32_t, double, bool, void*, IUnknown*, ETri>;
  const Value* Find(const char* key) const;
  void Put(const char* key, Value v);
  template <class T>
  T Read(const char* key, T missing) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<T>(*v) ? std::get<T>(*v) : missing;
  }

  struct XDictionary_QV : IDictionary_QVStubs<Dictionary> {
    using IDictionary_QVStubs::IDictionary_QVStubs;
    HRESULT SetString(const char* key, const char* value) override;
    HRESULT GetString(const char* key, BSTR* out) override;
    HRESULT SetInt(const char* key, int value) override;
    HRESULT GetInt(const char* key, int* out) override;
    HRESULT SetBool(const char* key, VARIANT_BOOL value) override;
    HRESULT GetBool(const char* key, VARIANT_BOOL* out) override;
    HRESULT SetThreeState(const char* key, int value) override;
    HRESULT SetDouble(const char* key, double value) override;
    HRESULT GetDouble(const char* key, double* out) override;
    HRESULT GetThreeState(const char* key, int* out) override;
    HRESULT SetInterface(const char* key, IUnknown* value) override;
    HRESULT GetInterface(const char* key, IUnknown** out) override;
    HRESULT Remove(const char* key) override;
    HRESULT Clear() override;
    HRESULT GetCount(int* out) override;
    HRESULT GetKeyAt(int index, BSTR* out) override;
    HRESULT GetType(const char* key, int* out) override;
    HRESULT SetPointer(const char* key, void* value) override;
    HRESULT GetPointer(const char* key, void** out) override;
    HRESULT IsEmpty(VARIANT_BOOL* out) override;
    HRESULT Has(const char* key, VARIANT_BOOL* out) override;
  };

  std::vector<std::pair<std::string, Value>> m_items;
  XDictionary_QV m_xDictionary{this};
};

// The Dictionary behind an interface, reached through its IDictionary_QV answer (the checked
// unwrap, ImplCast); `keep` holds that answer while the caller uses the dictionary. Null when the
// object is not a host dictionary.
QV_API Dictionary* DictionaryOf(IUnknown* p, ComPtr<IUnknown>& keep);

}  // namespace QV
