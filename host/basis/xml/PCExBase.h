#pragma once
// The host's XML persistence context: a model document of elements (a name, ordered attributes,
// ordered child nodes, which may also be text) with a stack of current elements, bound to the
// document persistence context of the same save or load. The document can be written to and
// read from an XML file.
//
// The stack: PersistElement pushes the element it answers, Push pushes the current element once
// more (a level for walking its children), PushNode pushes a child element found by that walk,
// and PopElement pops one level. Attribute and child operations act on the current element. A
// store of a record with its children therefore pops each child it pushed and then the record; a
// load pushes the record, an iteration level when it has children, each child in turn, and then
// pops twice (once when there were no children).
//
// A failing XML call throws com_error with its status: DISP_E_PARAMNOTOPTIONAL for a null or
// empty name, E_UNEXPECTED for popping the root or pushing what is not an element of this
// document, kBadNumber for an integer attribute that does not hold a 32-bit decimal number.
#include <memory>
#include <string>
#include <vector>

#include "platform/com/ComTypes.h"
#include "platform/com/Export.h"

namespace QV {
class Appearance;
class RefObj;
struct PC;

class QV_API PCExBase {
 public:
  // An integer attribute that holds no 32-bit decimal number.
  static constexpr HRESULT kBadNumber = static_cast<HRESULT>(0x80020005u);

  // A node of the document; valid while the document holds it. A default node is null.
  class QV_API Node {
   public:
    enum Kind { Null, Element, Text, Other };
    Node() = default;
    Kind GetKind() const;
    bool IsElement() const { return GetKind() == Element; }
    // The element's name; "" for other nodes.
    std::string GetName() const;
    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const Node& other) const { return m_node == other.m_node; }
    bool operator!=(const Node& other) const { return m_node != other.m_node; }

   private:
    friend class PCExBase;
    explicit Node(void* node) : m_node(node) {}
    void* m_node = nullptr;
  };

  // An empty document whose root element "Model" is the current element.
  explicit PCExBase(PC& context);
  ~PCExBase();
  PCExBase(const PCExBase&) = delete;
  PCExBase& operator=(const PCExBase&) = delete;

  // From the document context's mode: storing is mode 1.
  bool IsStoring() const;
  bool IsLoading() const;
  PC& GetDocumentContext() { return m_context; }

  // Storing: with `find` an existing child element of that name, else a new one (appended for a
  // negative position or one past the children, else inserted before child node `position`).
  // Loading: the first child element of that name, or null. A non-null answer is pushed.
  // `unique` is accepted and not read.
  Node PersistElement(const char* name, bool find = true, bool unique = false, int position = -1);
  // Pops one level; the flag is not read.
  void PopElement(bool flag = false);
  // Whether the current element has a child element of that name.
  bool HasChild(const char* name);
  // The current element's child nodes, in document order.
  std::vector<Node> GetChildNodes();
  // Pushes the current element again: the level of a walk over its children.
  void Push();
  // Pushes an element of this document found by that walk.
  void PushNode(const Node& node);

  // Storing writes the attribute; loading reads it ("" when absent).
  void PersistString(const char* name, std::string& value);
  // Storing writes the attribute as a decimal number; loading reads it (unchanged when absent).
  // The last two arguments are accepted and not read.
  void PersistDataInt(const char* name, int& value, int flags = 1, bool flag = false);
  void SetAttribute(const char* name, const std::string& text);
  // False, and `text` unchanged, when the current element has no such attribute.
  bool GetAttribute(const char* name, std::string& text);

  // The resource table of a store: the id of `resource` (ids from 0 in the order of first
  // addition; the same object keeps its id); -1 for null. Resources are borrowed.
  int AddResource(RefObj* resource);
  // A child element `name` of the current element with the attribute "ref" = id.
  void WriteReferenceElement(const char* name, int id);
  // The "ref" of the first child `name` of the current element; -1 when there is none or it holds
  // no 32-bit decimal number.
  int ReadReferenceId(const char* name);
  // The loaded resources, which the host registers after reading the document's resources
  // (borrowed); null for an id without one.
  void RegisterResource(int id, Appearance* resource);
  Appearance* GetResource(int id) const;

  // Levels pushed above the root element (0 at start), and the current element's name.
  int GetDepth() const;
  std::string GetCurrentName() const;

  // Writes the document as an XML file (UTF-8); false when the file cannot be written in full.
  // Paths in either separator form (ToNativePath).
  bool Save(const char* path) const;
  // Replaces the document by the one in the file, whose root element becomes the current
  // element; false, with the document unchanged, when the file cannot be read or holds no
  // well-formed XML document with a root element.
  bool Load(const char* path);

  // Test hook: the nth XML call from now (1 the next; 0 or less: none) throws com_error(hr).
  void FailCall(int nth, HRESULT hr);

 private:
  struct Impl;
  PC& m_context;
  std::unique_ptr<Impl> m;
};

}  // namespace QV
