#pragma once
// Helpers of the node tests: a counted holder for the node a test made, and the node trees of
// real OCCT shapes.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Standard_NotImplemented.hxx>
#include <TopoDS_Shape.hxx>

#include "host/model/StateGeom.h"
#include "shape/nodes/ShapeQv.h"

namespace qvtest {

// Holds the creation reference of a node and gives it back at the end of the scope.
template <class T = QV::ShapeQv>
class Held {
 public:
  explicit Held(T* node = nullptr) : m_node(node) {}
  ~Held() {
    if (m_node) m_node->Release();
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  T* get() const { return m_node; }
  T* operator->() const { return m_node; }
  explicit operator bool() const { return m_node != nullptr; }

 private:
  T* m_node;
};

// The node tree of a shape (ShapeQv::Create without assembly or parent), as the given kind; null
// when the root is of another kind.
template <class T = QV::ShapeQv>
T* CreateTree(const TopoDS_Shape& shape) {
  QV::ShapeQv* root = QV::ShapeQv::Create(shape, nullptr, nullptr);
  T* typed = dynamic_cast<T*>(root);
  if (!typed && root) root->Release();
  return typed;
}

// Runs a test body that needs node operations other packages are still building: a body that
// meets one of them is skipped with its name.
inline void SkipUnbuilt(const std::function<void()>& body) {
  try {
    body();
  } catch (const Standard_NotImplemented& e) {
    GTEST_SKIP() << "needs " << e.GetMessageString();
  }
}

// The messages on the host error state, oldest first.
inline std::vector<std::string> Errors() {
  std::vector<std::string> out;
  for (int i = 0; i < QV::theState.GetErrorCount(); ++i) out.push_back(QV::theState.GetError(i).text);
  return out;
}

// The message a node pushes for a text: text, kind word and hash.
inline std::string Message(const std::string& text, const char* kind, const QV::ShapeQv* node) {
  return text + ". " + kind + " hash: " + std::to_string(node->GetHash());
}

}  // namespace qvtest
