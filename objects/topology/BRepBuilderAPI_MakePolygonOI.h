#pragma once
// The polygon maker: collects points, then builds the closed polygonal wire through them into a
// new wire wrapper and, when asked, a planar face bounded by it for the document of its context.
// Does not answer the implementation-pointer identifier. The wire node and the model layer make
// it from below through the wrapper registry (the model layer then binds its context with Val).
//
// Nothing is added to a document yet, so a face that Build makes is dropped.
#include <TopoDS_Shape.hxx>

#include "host/basis/WXPtrListBase2.h"
#include "host/linalg/XYZRecord.h"
#include "interfaces/IRV_BRepBuilderAPI_MakePolygon.h"
#include "objects/core/Wrapper.h"

namespace QV {

class ContextAdaptor;

class QV_API BRepBuilderAPI_MakePolygonOI : public WrapperObj {
 public:
  static constexpr char kClassName[] = "BRepBuilderAPI_MakePolygonOI";

  // An empty point list, no document context. Not copyable: the point list owns its points.
  BRepBuilderAPI_MakePolygonOI() = default;
  // The same, bound to the context, which is borrowed: the caller keeps its model alive.
  explicit BRepBuilderAPI_MakePolygonOI(ContextAdaptor* context) : m_context(context) {}
  BRepBuilderAPI_MakePolygonOI(const BRepBuilderAPI_MakePolygonOI&) = delete;
  BRepBuilderAPI_MakePolygonOI& operator=(const BRepBuilderAPI_MakePolygonOI&) = delete;

  HRESULT QueryInterface(REFIID iid, void** out) override;

  // Adds the shape to the context's model as a new entity of that name (ContextAdaptor::AddShape,
  // no parent); nothing without a context. The entity's reference handed to the maker is kept.
  void AddShape(const TopoDS_Shape& shape, const char* name);

  int GetPointCount() const { return m_points.GetCount(); }
  // The bound context (borrowed; null for none).
  ContextAdaptor*& Val() { return m_context; }
  ContextAdaptor* Val() const { return m_context; }

 private:
  struct XRV_BRepBuilderAPI_MakePolygon : IRV_BRepBuilderAPI_MakePolygonStubs<BRepBuilderAPI_MakePolygonOI> {
    using IRV_BRepBuilderAPI_MakePolygonStubs::IRV_BRepBuilderAPI_MakePolygonStubs;
    HRESULT Add(const double point[3]) override;
    HRESULT Build(VARIANT_BOOL makeFace, IRV_TopoDS_Wire** out) override;
  };

  XRV_BRepBuilderAPI_MakePolygon m_xRV_BRepBuilderAPI_MakePolygon{this};
  ContextAdaptor* m_context = nullptr;  // borrowed
  WXPtrListBase2<WXPoint> m_points{10, true};
};

}  // namespace QV
