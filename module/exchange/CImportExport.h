#pragma once
// The module's plain CAD file readers and writers: BREP, IGES and STEP read into OCCT shapes;
// BREP, IGES, STEP, STL and VRML written from OCCT shapes. They work on a file path and on a
// sequence of shapes (1-based); two builders make such a sequence, with a parallel colour array
// and transparency array, from the host's B-rep entities or from the shapes an AIS context shows.
// STEP and IGES files with assemblies, names and colours go through XDE instead. Static
// operations only.
#include <AIS_InteractiveContext.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Quantity_HArray1OfColor.hxx>
#include <STEPControl_StepModelType.hxx>
#include <Standard_CString.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include "host/model/EntityList.h"
#include "platform/com/Export.h"
#include "platform/mfc/core/CString.h"

class QV_API CImportExport {
 public:
  virtual ~CImportExport();

  // ---- Readers -------------------------------------------------------------------------------
  // The shape of an OCCT BREP file; false (the shape null) when the file cannot be opened or
  // holds no shape.
  static bool ReadBREP(CString path, TopoDS_Shape& shape);
  // All transferred roots as one shape appended to the sequence; the reader's status.
  static int ReadIGES(const Standard_CString& path, Handle(TopTools_HSequenceOfShape) & shapes);
  // The sequence cleared, then each transferred shape appended; IFSelect_RetVoid when nothing
  // transfers, the reader's status when the file is not read.
  static IFSelect_ReturnStatus ReadSTEP(const Standard_CString& path, Handle(TopTools_HSequenceOfShape) & shapes);

  // ---- Writers of shapes and sequences -------------------------------------------------------
  // With triangulations, without normals, format version 3; false when the file cannot be opened.
  static bool SaveBREP(CString path, const TopoDS_Shape& shape);
  // Through OCCT's IGES writer with the current unit and B-rep mode parameters; its answer.
  static bool SaveIGES(const Standard_CString& path, const Handle(TopTools_HSequenceOfShape) & shapes);
  // Nothing written when a shape does not transfer: that status; else the writer's.
  static IFSelect_ReturnStatus SaveSTEP(const Standard_CString& path, const Handle(TopTools_HSequenceOfShape) & shapes,
                                        STEPControl_StepModelType type);
  // The shapes' triangulations as one STL file, described in the report; false for an empty
  // sequence (with a message box), a null shape or a writer that writes nothing.
  static bool SaveSTL(const Standard_CString& path, const Handle(TopTools_HSequenceOfShape) & shapes,
                      TCollection_AsciiString& report);
  // The shapes' faces (or, without faces, edges) as a VRML scene with one material per colour and
  // transparency, described in the report; false for an empty sequence (with a message box) or a
  // null shape.
  static bool SaveVRML(const Standard_CString& path, const Handle(TopTools_HSequenceOfShape) & shapes,
                       const Handle(Quantity_HArray1OfColor) & colors,
                       const Handle(TColStd_HArray1OfReal) & transparencies, TCollection_AsciiString& report);

  // ---- Writers of host entities and contexts (nothing reported) ------------------------------
  // One B-rep entity's shape alone, several in a compound.
  static void SaveBREP(CString path, QV::EntityList& entities);
  static void SaveIGES(CString path, QV::EntityList& entities);
  // As manifold solid B-reps.
  static void SaveSTEP(CString path, QV::EntityList& entities);
  static void SaveSTEP(CString path, Handle(AIS_InteractiveContext) & context);

  // ---- Builders ------------------------------------------------------------------------------
  // The shapes of the list's B-rep entities placed by their frames, with their material colours
  // and alphas at the same positions of arrays as long as the list; a null handle for an empty
  // list (the arrays untouched).
  static Handle(TopTools_HSequenceOfShape)
      BuildSequence(QV::EntityList& entities, Handle(Quantity_HArray1OfColor) & colors,
                    Handle(TColStd_HArray1OfReal) & transparencies);

 private:
  friend struct CImportExportTestAccess;

  // The shapes the context displays, with their colours and transparencies; a null handle when it
  // displays nothing.
  static Handle(TopTools_HSequenceOfShape)
      BuildSequenceFromContext(const Handle(AIS_InteractiveContext) & context, Handle(Quantity_HArray1OfColor) & colors,
                               Handle(TColStd_HArray1OfReal) & transparencies);
  // Whether every face is planar and every edge straight (an empty sequence is).
  static bool CheckFacetedBrep(const Handle(TopTools_HSequenceOfShape) & shapes);
};
