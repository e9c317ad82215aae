#pragma once
// A small geometry kind for the model tests: a fixed box, a keyword it answers through Is, an
// answer to context kind 26, and one interface of its own.
#include <string>

#include "host/bounds/Box.h"
#include "host/model/Geometry.h"
#include "host/model/ObjectContext.h"
#include "platform/com/InterfacePart.h"

struct ITestGeom : IUnknown {
  virtual HRESULT GetTag(int* out) = 0;  // 3
};
QV_INTERFACE_IID(ITestGeom, "{0B0C0D0E-1111-2222-3333-444455556666}")

class BoxGeometry : public QV::Geometry {
 public:
  explicit BoxGeometry(const char* type = "Box") : Geometry(type) {}
  BoxGeometry(const BoxGeometry& o) : Geometry(o), box(o.box), keyword(o.keyword), answers26(o.answers26), tag(o.tag) {}

  // The test interface with its part; the implementation pointer with this geometry, so that
  // tests can see who answered it.
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (out && iid == IID_ITestGeom) {
      *out = static_cast<ITestGeom*>(&m_xTest);
      AddRef();
      return S_OK;
    }
    if (out && iid == IID_ImplPointer) {
      *out = this;
      return S_OK;
    }
    return Geometry::QueryInterface(iid, out);
  }
  void GetDims(QV::Box& out) override { out = box; }
  Geometry* Clone(QV::Dictionary*) override { return new BoxGeometry(*this); }
  bool Is(const char* what, QV::Dictionary*) override { return what && keyword == what; }
  void GetContext(QV::ObjectContext& c) override {
    if (answers26 && c.kind == 26) c.param = 1;
  }

  QV::Box box;
  std::string keyword;
  bool answers26 = false;
  int tag = 0;

 private:
  struct XTest : InterfacePart<BoxGeometry, ITestGeom> {
    using InterfacePart::InterfacePart;
    HRESULT GetTag(int* out) override {
      *out = m_outer->tag;
      return S_OK;
    }
  } m_xTest{this};
};

inline QV::Box MakeBox(double x0, double y0, double z0, double x1, double y1, double z1) {
  QV::Box b;
  b.Include(QV::SMat(x0, y0, z0));
  b.Include(QV::SMat(x1, y1, z1));
  return b;
}
