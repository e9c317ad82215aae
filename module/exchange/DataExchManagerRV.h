#pragma once
// The module's gate between the host's document persistence and CAD files: it recognises the
// module's CAD formats by a file's extension, loads a CAD file into a model and its OCAF document,
// saves a model's B-rep entities into a CAD file, carries a saved CAD file through an MFC archive,
// adds shapes to an OCAF document as labels with a presentation, writes the model's per-face
// colours into an XCAF colour table, and turns the appearance ids that the B-rep persistence
// recorded per sub-shape into the loaded appearances. Static operations only, no state. The files
// themselves are read and written by XDE (STEP, IGES) and CImportExport (BREP).
#include <TDocStd_Document.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include "module/exchange/ECADFormat.h"
#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"

class CArchive;

namespace QV {
class DocumentRV;
class Model;
class PCExBase;
struct PC;

class QV_API DataExchManagerRV {
 public:
  // The format of the text after the path's last '.', compared in lower case: "iges" and "igs"
  // IGES, "stp" and "step" STEP, "brep" and "rle" BREP, "csf" and "csfdb" CSFDB; anything else
  // (no dot, or a dot only in a folder name) ECADFormat_None.
  static ECADFormat DetectType(CString& path);
  // True for 9 to 12.
  static bool IsOCC_CADFormat(ECADFormat format);
  static bool IsOCC_CADFormat(CString& path);
  // Detects and caches the context's format when it is not known yet, then tests it.
  static bool IsOCC_CADFormat(PC& context);

  // Reads the context's file: STEP and IGES into the context's model through XCAF (an empty
  // sequence on success, a null handle on failure or without a model), BREP into the given
  // document (a sequence of the shape read, empty when it was not read). CSFDB and unknown
  // formats read nothing (an empty sequence).
  static Handle(TopTools_HSequenceOfShape) Load(PC& context, Handle(TDocStd_Document) & document);
  // Writes the model's B-rep entities into the context's file in its format (STEP and IGES through
  // XCAF, BREP as one shape or a compound); CSFDB and unknown formats write nothing.
  static void Save(PC& context, Model* model);
  // The whole load or save of the context's model for the module's CAD formats. True when the
  // format is not one of them (nothing done); false when the model, its layer, its document
  // adaptor or, for a load, its context bridge is missing.
  static bool Persist(PC& context);
  // Save: the model written to a temporary file in the real file's format and carried into the
  // archive as raw bytes. Load: Load into the MFC document's OCAF document (the archive is not
  // read).
  static void Serialize(PC& context, CArchive& archive, DocumentRV* document);

  // A new label under Main with the name "New Entity", the shape, a displayed presentation and
  // the display flag 1.
  static void AddShape(Handle(TDocStd_Document) & document, const TopoDS_Shape& shape);
  // AddShape for each shape of the sequence, first to last.
  static void AddShapes(Handle(TDocStd_Document) & document, Handle(TopTools_HSequenceOfShape) & shapes);
  // The colours of the faces of the model's B-rep entities as surface colours of the document's
  // colour table; nothing for a document that is not an XCAF document.
  static void UpdateExtendedData(PC& context, Model* model, Handle(TDocStd_Document) & document);
  // After the host has loaded a model document's resources: each appearance id that the B-rep
  // persistence recorded becomes the loaded appearance; then the list of the geometries that
  // waited is removed from the document context's dictionary and freed.
  static void UpdatePostResourceLoad(PCExBase& context);
};

}  // namespace QV
