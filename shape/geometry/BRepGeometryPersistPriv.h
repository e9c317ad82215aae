#pragma once
// The record of one B-rep geometry in the host's XML model document: where its shape lives in the
// model's OCAF document (the label entry "Tg", or in older documents the label index "Ind") and
// the appearances of its sub-shapes (an element "ShM" with one "ShD" per sub-node that has one: the
// node's path "mi" and a reference "Ml" to the appearance, a resource of the document). The
// shapes themselves are stored in the OCAF document. On load the appearances wait in the
// geometry's pending map by reference id; the geometries that wait are listed in the document
// context's dictionary until the host has loaded the document's resources and the data-exchange
// manager has resolved the ids (DataExchManagerRV::UpdatePostResourceLoad).
#include <vector>

#include "platform/com/Export.h"

namespace QV {
class BRepGeometry;
class Geometry;
class Model;
class PCExBase;
struct PC;

class QV_API BRepGeometryPersistPriv {
 public:
  // The pointer key of the document context's dictionary under which a load lists the geometries
  // whose appearances wait: a heap PendingGeometries, which the data-exchange manager frees.
  static constexpr char kPendingGeometriesKey[] = "OccGeomsToUpdatePerShapeData";
  using PendingGeometries = std::vector<BRepGeometry*>;

  // Both null.
  BRepGeometryPersistPriv();
  // Both borrowed; the geometry is a BRepGeometry.
  BRepGeometryPersistPriv(Geometry* geometry, Model* model);
  BRepGeometryPersistPriv(const BRepGeometryPersistPriv&) = default;
  BRepGeometryPersistPriv& operator=(const BRepGeometryPersistPriv&) = default;

  // The record in the current element ("Tg"; on load "Ind" when "Tg" is empty), then the
  // per-shape data. The flag is not read.
  void Persist(PCExBase& pc, bool flag);
  // The record inside an element "OCG" ("Ind" and "Tg"), which is left pushed; no per-shape data.
  void PersistXMLDerived(PCExBase& pc);
  // The element "ShM" with its "ShD" children.
  void PersistPerShapeData(PCExBase& pc);
  // Before a store: the geometry's tag looked up in the model's document, which the document
  // context caches.
  void UpdateTagList(PC& document);

 private:
  Geometry* m_geometry = nullptr;
  Model* m_model = nullptr;
};

}  // namespace QV
