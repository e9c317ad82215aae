/*
 * Moves a geometry's shape tag and its sub-shapes' appearances between memory and the XML record,
 * the same methods serving both directions by asking the archive whether it stores or loads. A
 * store first completes the tag through the document link, then writes it, and lets the root
 * node's command collect the paths worth writing. A load puts the tag or the label index into the
 * geometry but only notes appearances as reference ids, and enters the geometry in a list shared
 * through the document context. The shape itself is not built here in either direction.
 */
#include "shape/geometry/BRepGeometryPersistPriv.h"

#include <string>

#include "host/basis/Dictionary.h"
#include "host/basis/MultiIndex.h"
#include "host/basis/PC.h"
#include "host/basis/xml/PCExBase.h"
#include "host/planar/Appearance.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/ShapeNode.h"
#include "shape/nodes/ShapeQv.h"
#include "shape/services/DocumentLink.h"

namespace QV {

namespace {

// The tag as the record reads and writes it, and back.
std::string TagText(const BRepGeometry& geometry) { return geometry.GetTag().ToCString(); }

// The geometries whose appearances wait for the host's resources, listed in the document
// context's dictionary; dictionary and list are made when missing.
BRepGeometryPersistPriv::PendingGeometries& PendingList(PC& context) {
  // The context keeps the new dictionary, so geometries persisted later with the same context find
  // it and the one list in it.
  if (!context.dictionary) context.dictionary = new Dictionary;
  auto* list = static_cast<BRepGeometryPersistPriv::PendingGeometries*>(
      context.dictionary->GetPointer(BRepGeometryPersistPriv::kPendingGeometriesKey));
  if (!list) {
    list = new BRepGeometryPersistPriv::PendingGeometries;
    context.dictionary->SetPointer(BRepGeometryPersistPriv::kPendingGeometriesKey, list);
  }
  return *list;
}

}  // namespace

BRepGeometryPersistPriv::BRepGeometryPersistPriv() = default;

BRepGeometryPersistPriv::BRepGeometryPersistPriv(Geometry* geometry, Model* model)
    : m_geometry(geometry), m_model(model) {}

// A tag that is already set is kept, so the document is searched only for a geometry without one.
void BRepGeometryPersistPriv::UpdateTagList(PC& document) {
  auto* geometry = dynamic_cast<BRepGeometry*>(m_geometry);
  if (!geometry || !geometry->GetTag().IsEmpty()) return;
  // A found adaptor stays in the context for the next geometries; a null result is looked up again
  // each time. Without a link the adaptor stays null and the geometry's own UpdateTagList returns
  // with the tag unchanged.
  if (!document.documentAdaptor)
    if (DocumentLink* link = DocumentLink::Get()) document.documentAdaptor = link->ModelDocument(m_model);
  geometry->UpdateTagList(document.documentAdaptor, false, m_model);
}

void BRepGeometryPersistPriv::Persist(PCExBase& pc, bool) {
  auto* geometry = dynamic_cast<BRepGeometry*>(m_geometry);
  if (!geometry) return;
  // The store branch must run before the tag is read below, or a geometry not yet looked up would
  // be written with an empty tag. The load branch drops an index left from earlier use.
  if (pc.IsStoring())
    UpdateTagList(pc.GetDocumentContext());
  else
    geometry->SetLabelIndex(-1);

  std::string tag = pc.IsStoring() ? TagText(*geometry) : std::string();
  pc.PersistString("Tg", tag);
  if (pc.IsLoading()) {
    if (!tag.empty()) {
      geometry->SetTag(tag.c_str());
    } else {
      // Starts from the -1 set above, so the geometry ends with either a tag or whatever index
      // this read leaves.
      int index = geometry->GetLabelIndex();
      pc.PersistDataInt("Ind", index, 1, false);
      geometry->SetLabelIndex(index);
    }
  }
  PersistPerShapeData(pc);
}

void BRepGeometryPersistPriv::PersistXMLDerived(PCExBase& pc) {
  auto* geometry = dynamic_cast<BRepGeometry*>(m_geometry);
  if (!geometry) return;
  if (pc.IsStoring())
    UpdateTagList(pc.GetDocumentContext());
  else
    geometry->SetLabelIndex(-1);

  // The element is left pushed: the caller of the derived classes' persistence pops it.
  if (!pc.PersistElement("OCG", true)) return;
  // Unlike in Persist, the index passes through in both directions and is read even when a tag
  // follows.
  int index = geometry->GetLabelIndex();
  pc.PersistDataInt("Ind", index, 1, false);
  geometry->SetLabelIndex(index);
  std::string tag = pc.IsStoring() ? TagText(*geometry) : std::string();
  pc.PersistString("Tg", tag);
  if (pc.IsLoading() && !tag.empty()) geometry->SetTag(tag.c_str());
}

// Storing and loading are separate halves: the first ends with its own return, the rest runs only
// on load.
void BRepGeometryPersistPriv::PersistPerShapeData(PCExBase& pc) {
  auto* geometry = dynamic_cast<BRepGeometry*>(m_geometry);
  if (!geometry) return;

  if (pc.IsStoring()) {
    ShapeQv* root = geometry->GetShapeQv();
    if (!root) return;
    // The paths of the nodes that carry an appearance; the map and the path live here, so
    // nothing the command fills outlives this call.
    MultiIndexToShapeMap map;
    MultiIndex path;
    Dictionary query;
    query.SetBool("Appearance", true);
    query.SetBool("Include", true);
    query.SetPointer("MultiIndexToShapeMap", &map);
    query.SetPointer("MultiIndex", &path);
    root->Execute("BuldMultiIndexMap", &query);
    // Without an appearance no "ShM" is written, which the load half accepts as a record without
    // per-shape data.
    if (map.empty()) return;
    if (!pc.PersistElement("ShM", false, false, -1)) return;
    for (const auto& [at, node] : map) {
      // False asks for an existing appearance only, so that storing adds none to the nodes.
      Appearance* appearance = node->GetAppearance(false);
      if (!appearance) continue;
      // A failed push leaves nothing to pop, so the loop goes on without reaching PopElement.
      if (!pc.PersistElement("ShD", false, false, -1)) continue;
      pc.SetAttribute("mi", at.ToString());
      pc.WriteReferenceElement("Ml", pc.AddResource(appearance));
      pc.PopElement(false);
      pc.AddResource(node);
    }
    pc.PopElement(false);
    return;
  }

  // Cleared before the check for "ShM", so that ids from an earlier load do not survive a record
  // that has none. False avoids making a map just to empty it.
  if (BRepGeometry::PendingAppearances* pending = geometry->GetPendingAppearances(false)) pending->clear();
  if (!pc.HasChild("ShM")) return;
  if (!pc.PersistElement("ShM", true)) return;
  const std::vector<PCExBase::Node> children = pc.GetChildNodes();
  // This extra Push is paired with the last PopElement below; both depend on the same test and
  // must change together.
  if (!children.empty()) {
    pc.Push();
    pc.GetDocumentContext().childCursor = -1;
  }
  bool entered = false;
  for (const PCExBase::Node& child : children) {
    if (!child.IsElement() || child.GetName() != "ShD") continue;
    pc.PushNode(child);
    const int id = pc.ReadReferenceId("Ml");
    std::string text;
    // An entry needs both a non-negative id and a path. If a path occurs twice, the later id
    // replaces the earlier one.
    if (id >= 0 && pc.GetAttribute("mi", text) && !text.empty()) {
      BRepGeometry::PendingAppearance entry;
      entry.id = id;
      (*geometry->GetPendingAppearances(true))[MultiIndex(text.c_str())] = entry;
      entered = true;
    }
    pc.PopElement(false);
  }
  // The geometry is listed once however many entries it has: ids 4 and 7 under two paths give two
  // pending entries but one place in the list. The list holds a plain pointer and no reference.
  if (entered) PendingList(pc.GetDocumentContext()).push_back(geometry);
  pc.PopElement(false);
  if (!children.empty()) pc.PopElement(false);
}

}  // namespace QV
