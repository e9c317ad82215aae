/*
 * Moves values to or from an XML document: the context's mode decides whether a Persist call
 * writes or reads, so one calling sequence serves both directions. A stack of nodes marks the
 * current element; PersistElement (when it finds or makes one), Push and PushNode add to it and
 * are balanced by PopElement, while attribute calls act on its top. Resources are referred to by
 * integer id, given by AddResource when storing and looked up through RegisterResource and
 * GetResource when loading. Save and Load exchange the whole document with a file, and Load
 * restarts the stack at the root.
 */
#include "host/basis/xml/PCExBase.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "host/basis/PC.h"
#include "platform/com/Status.h"
#include "platform/com/com_error.h"
#include "platform/win/fs/NativePath.h"

namespace QV {
namespace {
constexpr const char* kRootName = "Model";

pugi::xml_node NodeOf(void* p) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p)); }

const char* CheckedName(const char* name) {
  if (!name || !*name) throw com_error(DISP_E_PARAMNOTOPTIONAL);
  return name;
}

// A whole decimal 32-bit number, an optional sign and digits only.
bool ParseInt(const char* text, int& out) {
  if (!text || !*text) return false;
  const char* p = text;
  if (*p == '+' || *p == '-') ++p;
  // strtoll would skip leading blanks and stop at trailing text, so " 12" and "12a" are rejected
  // by these checks first.
  if (*p < '0' || *p > '9') return false;
  for (const char* q = p; *q; ++q)
    if (*q < '0' || *q > '9') return false;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  // ERANGE catches what does not fit 64 bits; the limits catch the rest, such as 2147483648.
  if (errno == ERANGE || *end || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(v);
  return true;
}

pugi::xml_attribute AttributeFor(pugi::xml_node element, const char* name) {
  pugi::xml_attribute a = element.attribute(name);
  // Reusing an existing attribute makes a second store under the same name overwrite the value
  // instead of adding a duplicate.
  return a ? a : element.append_attribute(name);
}
}  // namespace

PCExBase::Node::Kind PCExBase::Node::GetKind() const {
  switch (NodeOf(m_node).type()) {
    case pugi::node_null:
      return Null;
    case pugi::node_element:
      return Element;
    case pugi::node_pcdata:
    case pugi::node_cdata:
      return Text;
    default:
      return Other;
  }
}

std::string PCExBase::Node::GetName() const { return IsElement() ? NodeOf(m_node).name() : ""; }

struct PCExBase::Impl {
  pugi::xml_document document;
  std::vector<pugi::xml_node> stack;  // the root element first
  std::vector<RefObj*> stored;        // the id of each is its index
  std::map<int, Appearance*> loaded;
  int failIn = 0;
  HRESULT failStatus = S_OK;

  // The root goes in first and PopElement never removes it, so Current() always has an entry to
  // return.
  Impl() { stack.push_back(document.append_child(kRootName)); }
  pugi::xml_node Current() const { return stack.back(); }
  // Counts one XML call; the one the failure hook names throws.
  void Step() {
    // A countdown: with failIn at 3, two calls pass, the third throws, and the 0 left behind turns
    // the hook off.
    if (failIn > 0 && --failIn == 0) throw com_error(failStatus);
  }
};

PCExBase::PCExBase(PC& context) : m_context(context), m(new Impl) {}

PCExBase::~PCExBase() = default;

bool PCExBase::IsStoring() const { return m_context.mode == 1; }
// Every mode other than 1 counts as loading.
bool PCExBase::IsLoading() const { return m_context.mode != 1; }

PCExBase::Node PCExBase::PersistElement(const char* name, bool find, bool, int position) {
  m->Step();
  CheckedName(name);
  pugi::xml_node current = m->Current();
  pugi::xml_node element;
  if (IsStoring()) {
    if (find) element = current.child(name);
    if (!element) {
      pugi::xml_node before;
      // The position counts child nodes of every kind, text and comments included. With children a
      // and b, position 1 inserts between them; position 2 or a negative one appends.
      if (position >= 0) {
        int i = 0;
        for (pugi::xml_node c = current.first_child(); c; c = c.next_sibling(), ++i)
          if (i == position) {
            before = c;
            break;
          }
      }
      element = before ? current.insert_child_before(name, before) : current.append_child(name);
    }
  } else {
    element = current.child(name);
  }
  // Nothing was pushed in this case, so the caller must not call PopElement for a null node.
  if (!element) return Node();
  m->stack.push_back(element);
  return Node(element.internal_object());
}

void PCExBase::PopElement(bool) {
  m->Step();
  if (m->stack.size() < 2) throw com_error(E_UNEXPECTED);
  m->stack.pop_back();
}

bool PCExBase::HasChild(const char* name) {
  m->Step();
  return bool(m->Current().child(CheckedName(name)));
}

std::vector<PCExBase::Node> PCExBase::GetChildNodes() {
  m->Step();
  std::vector<Node> nodes;
  for (pugi::xml_node c = m->Current().first_child(); c; c = c.next_sibling())
    nodes.push_back(Node(c.internal_object()));
  return nodes;
}

void PCExBase::Push() {
  m->Step();
  // Repeats the current element, so that a later PopElement returns to the same place.
  m->stack.push_back(m->Current());
}

void PCExBase::PushNode(const Node& node) {
  m->Step();
  pugi::xml_node n = NodeOf(node.m_node);
  // Only an element of this very document may become current; text nodes, null nodes and nodes of
  // another document are refused.
  if (n.type() != pugi::node_element || n.root() != m->document) throw com_error(E_UNEXPECTED);
  m->stack.push_back(n);
}

void PCExBase::PersistString(const char* name, std::string& value) {
  m->Step();
  CheckedName(name);
  if (IsStoring()) {
    AttributeFor(m->Current(), name).set_value(value.c_str());
  } else {
    // A missing attribute reads as an empty string here, whereas PersistDataInt leaves the
    // caller's value as it was.
    value = m->Current().attribute(name).value();
  }
}

void PCExBase::PersistDataInt(const char* name, int& value, int, bool) {
  m->Step();
  CheckedName(name);
  if (IsStoring()) {
    AttributeFor(m->Current(), name).set_value(value);
    return;
  }
  pugi::xml_attribute a = m->Current().attribute(name);
  if (!a) return;
  int read = 0;
  if (!ParseInt(a.value(), read)) throw com_error(kBadNumber);
  value = read;
}

void PCExBase::SetAttribute(const char* name, const std::string& text) {
  m->Step();
  AttributeFor(m->Current(), CheckedName(name)).set_value(text.c_str());
}

bool PCExBase::GetAttribute(const char* name, std::string& text) {
  m->Step();
  pugi::xml_attribute a = m->Current().attribute(CheckedName(name));
  if (!a) return false;
  text = a.value();
  return true;
}

int PCExBase::AddResource(RefObj* resource) {
  if (!resource) return -1;
  // The same object gets its first id again, so ids run from 0 without gaps. The list takes no
  // reference to the object.
  for (size_t i = 0; i < m->stored.size(); ++i)
    if (m->stored[i] == resource) return int(i);
  m->stored.push_back(resource);
  return int(m->stored.size() - 1);
}

void PCExBase::WriteReferenceElement(const char* name, int id) {
  m->Step();
  m->Current().append_child(CheckedName(name)).append_attribute("ref").set_value(id);
}

int PCExBase::ReadReferenceId(const char* name) {
  m->Step();
  pugi::xml_attribute a = m->Current().child(CheckedName(name)).attribute("ref");
  int id = -1;
  // A missing element, a missing attribute and a malformed number all end as -1, because pugixml
  // lets null nodes be queried.
  return a && ParseInt(a.value(), id) ? id : -1;
}

void PCExBase::RegisterResource(int id, Appearance* resource) {
  if (resource)
    m->loaded[id] = resource;
  else
    m->loaded.erase(id);
}

Appearance* PCExBase::GetResource(int id) const {
  auto it = m->loaded.find(id);
  return it == m->loaded.end() ? nullptr : it->second;
}

int PCExBase::GetDepth() const { return int(m->stack.size()) - 1; }

std::string PCExBase::GetCurrentName() const { return m->Current().name(); }

bool PCExBase::Save(const char* path) const {
  if (!path) return false;
  std::ostringstream text;
  m->document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string bytes = text.str();
  // Opened as the XML library opens the files it writes; every write and the close are checked.
  std::FILE* f = std::fopen(ToNativePath(path).c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closed even after a short write. Buffered bytes may reach the disk only here, so a full disk
  // can first show up as a failed close.
  const bool closed = std::fclose(f) == 0;
  return written && closed;
}

bool PCExBase::Load(const char* path) {
  if (!path) return false;
  // Parsed into a separate document, so a failed load leaves the current content and stack
  // untouched.
  auto fresh = std::make_unique<pugi::xml_document>();
  if (!fresh->load_file(ToNativePath(path).c_str(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi))
    return false;
  pugi::xml_node root = fresh->document_element();
  if (!root) return false;
  m->document.reset(*fresh);
  // The reset destroyed the nodes the old stack pointed to, so the stack must start afresh from
  // the new root.
  m->stack.assign(1, m->document.document_element());
  return true;
}

void PCExBase::FailCall(int nth, HRESULT hr) {
  // Zero or a negative number switches the failure hook off.
  m->failIn = nth > 0 ? nth : 0;
  m->failStatus = hr;
}

}  // namespace QV
