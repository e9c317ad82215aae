/*
 * Converts between CAD files and OCCT shapes through static functions that keep no state of their
 * own between calls. The readers turn the path into native form, run the OCCT reader and hand back
 * shapes with an answer about success. The writers for host entities and viewer contexts first
 * build a 1-based sequence, then pass it to the writers for shapes, which do the file output.
 * Those prepare their content and write it inside a callback given to WriteReplacing, which
 * supplies the file name. The IGES writer also depends on OCCT's global parameters.
 */
#include "module/exchange/CImportExport.h"

#include <fstream>
#include <string>

#include <AIS_Shape.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <IFSelect_PrintCount.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Static.hxx>
#include <Quantity_Color.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <StlAPI_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "host/basis/Color.h"
#include "host/model/Entity.h"
#include "host/model/MaterialBase.h"
#include "module/exchange/CImportExportShared.h"
#include "module/exchange/FileReplace.h"
#include "platform/win/fs/NativePath.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/geometry/BRepGeometry.h"

namespace {

using QV::WriteReplacing;
using QV::exchange::Target;
using QV::exchange::WarnEmpty;

// The shapes of the sequence in one new compound, null ones left out.
TopoDS_Compound CompoundOf(const Handle(TopTools_HSequenceOfShape) & shapes) {
  // MakeCompound has to run before the first Add, which needs an existing compound. A null
  // sequence therefore gives an empty compound, not a null shape.
  TopoDS_Compound compound;
  BRep_Builder builder;
  builder.MakeCompound(compound);
  if (shapes.IsNull()) return compound;
  for (int i = 1; i <= shapes->Length(); ++i)
    if (!shapes->Value(i).IsNull()) builder.Add(compound, shapes->Value(i));
  return compound;
}

// The geometry of a B-rep entity; null for any other entity.
QV::BRepGeometry* BRepOf(QV::Entity* entity) {
  // The type name turns away other kinds of entity first. The cast then still gives null if the
  // geometry is missing or of another class, so callers have one null test to make.
  if (!entity || entity->GetGeometryType() != "BRep") return nullptr;
  return dynamic_cast<QV::BRepGeometry*>(entity->GetGeometry());
}

}  // namespace

CImportExport::~CImportExport() = default;

// ---- Readers ---------------------------------------------------------------------------------

bool CImportExport::ReadBREP(CString path, TopoDS_Shape& shape) {
  // Clearing the shape first means that a file that cannot be opened does not leave the caller
  // with the shape of an earlier read.
  shape.Nullify();
  std::ifstream in(QV::ToNativePath(static_cast<const char*>(path)));
  if (!in.is_open()) return false;
  BRep_Builder builder;
  BRepTools::Read(shape, in, builder);
  // Success is judged by the shape itself: a file that opens but holds nothing readable leaves it
  // null.
  return !shape.IsNull();
}

// Unlike ReadSTEP, this keeps what the sequence already holds, so several files can be gathered by
// repeated calls. If the read fails the sequence is left as it was, even if its handle is null.
int CImportExport::ReadIGES(const Standard_CString& path, Handle(TopTools_HSequenceOfShape) & shapes) {
  IGESControl_Reader reader;
  const IFSelect_ReturnStatus status = reader.ReadFile(QV::ToNativePath(path).c_str());
  if (status == IFSelect_RetDone) {
    reader.TransferRoots();
    if (shapes.IsNull()) shapes = new TopTools_HSequenceOfShape;
    // OneShape gives the single result itself, or a compound when several roots were transferred.
    // Three roots thus add one entry to the sequence, not three.
    shapes->Append(reader.OneShape());
  }
  return status;
}

IFSelect_ReturnStatus CImportExport::ReadSTEP(const Standard_CString& path,
                                              Handle(TopTools_HSequenceOfShape) & shapes) {
  // The sequence is made ready before the file is read, so after a failure the caller holds an
  // empty sequence, not a null handle or old shapes.
  if (shapes.IsNull())
    shapes = new TopTools_HSequenceOfShape;
  else
    shapes->Clear();
  STEPControl_Reader reader;
  const IFSelect_ReturnStatus status = reader.ReadFile(QV::ToNativePath(path).c_str());
  if (status != IFSelect_RetDone) return status;

  reader.PrintCheckLoad(false, IFSelect_ItemsByEntity);
  const int roots = reader.NbRootsForTransfer();
  reader.PrintCheckTransfer(false, IFSelect_ItemsByEntity);
  // Roots are numbered from 1. The results pile up in the reader and are collected below by shape
  // number, since the number of shapes need not equal the number of roots.
  for (int n = 1; n <= roots; ++n) reader.TransferRoot(n);

  const int count = reader.NbShapes();
  // This tells a file that was read but gave no shape from one that could not be read, which has
  // already returned its own status above.
  if (count == 0) return IFSelect_RetVoid;
  for (int i = 1; i <= count; ++i) shapes->Append(reader.Shape(i));
  return IFSelect_RetDone;
}

// ---- Writers of shapes and sequences ---------------------------------------------------------

bool CImportExport::SaveBREP(CString path, const TopoDS_Shape& shape) {
  // The callback must write to the name it is handed, not to path: that file takes the target's
  // place afterwards.
  return WriteReplacing(Target(path), [&](const std::string& file) {
    std::ofstream out(file);
    if (!out.is_open()) return false;
    BRepTools::Write(shape, out, true, false, TopTools_FormatVersion_VERSION_3);
    // The stream is closed before its state is tested because buffered data may reach the disk
    // only then, so an error such as a full disk would otherwise go unnoticed.
    out.close();
    return !out.fail();
  });
}

bool CImportExport::SaveIGES(const Standard_CString& path, const Handle(TopTools_HSequenceOfShape) & shapes) {
  // Initialising the controller defines the IGES parameters. It has to precede the writer, whose
  // constructor arguments read the unit and the B-rep mode from them.
  IGESControl_Controller::Init();
  IGESControl_Writer writer(Interface_Static::CVal("XSTEP.iges.unit"),
                            Interface_Static::IVal("XSTEP.iges.writebrep.mode"));
  if (!shapes.IsNull())
    for (int i = 1; i <= shapes->Length(); ++i) writer.AddShape(shapes->Value(i));
  // The model is completed once, after the last shape has been added and before the callback
  // writes it out.
  writer.ComputeModel();
  return WriteReplacing(Target(path), [&](const std::string& file) { return bool(writer.Write(file.c_str(), false)); });
}

IFSelect_ReturnStatus CImportExport::SaveSTEP(const Standard_CString& path,
                                              const Handle(TopTools_HSequenceOfShape) & shapes,
                                              STEPControl_StepModelType type) {
  STEPControl_Writer writer;
  if (!shapes.IsNull())
    for (int i = 1; i <= shapes->Length(); ++i) {
      // All transfers come before the write. If the third of five shapes fails, the function
      // returns here and the target file has not been touched.
      const IFSelect_ReturnStatus status = writer.Transfer(shapes->Value(i), type, true);
      if (status != IFSelect_RetDone) return status;
    }
  // The status starts as a failure so that the answer is right even if the callback never runs.
  // The callback sets it by reference, which lets the caller see the writer's own status and not
  // just true or false.
  IFSelect_ReturnStatus status = IFSelect_RetFail;
  const bool written = WriteReplacing(Target(path), [&](const std::string& file) {
    status = writer.Write(file.c_str());
    return status == IFSelect_RetDone;
  });
  // The writer succeeded but its file could not take the target's place.
  if (!written && status == IFSelect_RetDone) status = IFSelect_RetFail;
  return status;
}

bool CImportExport::SaveSTL(const Standard_CString& path, const Handle(TopTools_HSequenceOfShape) & shapes,
                            TCollection_AsciiString& report) {
  // The empty case ends here, before anything is added to the report. Past this point the text is
  // appended, so whatever the caller had in it stays.
  if (WarnEmpty(shapes)) return false;
  report += "The Object have be saved in the file ";
  report += Target(path).c_str();
  report += "\n with the names : ";

  bool result = true;
  for (int i = 1; i <= shapes->Length(); ++i) {
    report += "anObjectName_";
    report += i;
    report += " \n";
    // A null shape spoils the result but does not stop the export. With three shapes of which the
    // second is null, the report lists all three names with an error after the second, the file
    // gets the first and third, and the function returns false.
    if (shapes->Value(i).IsNull()) {
      report += " Error : Invalid shape \n";
      result = false;
    }
  }
  // Merging the shapes gives the STL writer a single shape, and CompoundOf drops the null ones
  // reported above.
  const TopoDS_Compound compound = CompoundOf(shapes);
  // The writer writes nothing for shapes without a triangulation; that is a failure too.
  StlAPI_Writer writer;
  const bool written =
      WriteReplacing(Target(path), [&](const std::string& file) { return bool(writer.Write(compound, file.c_str())); });
  return result && written;
}

// ---- Writers of host entities and contexts ---------------------------------------------------

void CImportExport::SaveBREP(CString path, QV::EntityList& entities) {
  // The builder requires both arrays, but only the shapes are passed on to the file.
  Handle(Quantity_HArray1OfColor) colors;
  Handle(TColStd_HArray1OfReal) transparencies;
  const Handle(TopTools_HSequenceOfShape) shapes = BuildSequence(entities, colors, transparencies);
  if (shapes.IsNull()) return;
  // A single shape is written as it is, so reading the file back does not give it wrapped in a
  // compound. If the list has entities but no B-rep among them, the sequence is empty and an empty
  // compound is written.
  if (shapes->Length() == 1)
    SaveBREP(path, shapes->Value(1));
  else
    SaveBREP(path, CompoundOf(shapes));
}

void CImportExport::SaveIGES(CString path, QV::EntityList& entities) {
  Handle(Quantity_HArray1OfColor) colors;
  Handle(TColStd_HArray1OfReal) transparencies;
  const Handle(TopTools_HSequenceOfShape) shapes = BuildSequence(entities, colors, transparencies);
  // The pointer leads into path, which lives until the call returns. A null sequence here means
  // that the entity list was empty.
  if (!shapes.IsNull()) SaveIGES(static_cast<const char*>(path), shapes);
}

void CImportExport::SaveSTEP(CString path, QV::EntityList& entities) {
  Handle(Quantity_HArray1OfColor) colors;
  Handle(TColStd_HArray1OfReal) transparencies;
  const Handle(TopTools_HSequenceOfShape) shapes = BuildSequence(entities, colors, transparencies);
  if (!shapes.IsNull()) SaveSTEP(static_cast<const char*>(path), shapes, STEPControl_ManifoldSolidBrep);
}

void CImportExport::SaveSTEP(CString path, Handle(AIS_InteractiveContext) & context) {
  Handle(Quantity_HArray1OfColor) colors;
  Handle(TColStd_HArray1OfReal) transparencies;
  // These shapes come from the viewer's displayed objects, so no entity frame is applied to them,
  // unlike those taken from an entity list.
  const Handle(TopTools_HSequenceOfShape) shapes = BuildSequenceFromContext(context, colors, transparencies);
  if (!shapes.IsNull()) SaveSTEP(static_cast<const char*>(path), shapes, STEPControl_ManifoldSolidBrep);
}

// ---- Builders and test -----------------------------------------------------------------------

Handle(TopTools_HSequenceOfShape) CImportExport::BuildSequence(QV::EntityList& entities,
                                                               Handle(Quantity_HArray1OfColor) & colors,
                                                               Handle(TColStd_HArray1OfReal) & transparencies) {
  if (entities.empty()) return nullptr;
  // This is only an upper bound, since other entities are skipped. With five entities of which two
  // are B-reps, the arrays run from 1 to 5 but only positions 1 and 2 are set, so readers must go
  // by the length of the sequence.
  const int m = int(entities.size());
  Handle(TopTools_HSequenceOfShape) shapes = new TopTools_HSequenceOfShape;
  colors = new Quantity_HArray1OfColor(1, m);
  transparencies = new TColStd_HArray1OfReal(1, m);
  for (QV::Entity* entity : entities) {
    QV::BRepGeometry* geometry = BRepOf(entity);
    if (!geometry) continue;
    // This is a copy with a location of its own, though it shares the underlying topology with the
    // geometry.
    TopoDS_Shape shape = geometry->TDS();
    // The sequence is flat: an entity within an assembly is placed by its parents' frames too.
    if (!geometry->IsNull()) QV::ShapeAdaptor::SetShapeLocation(entity->GetGlobalFrame(), shape);
    shapes->Append(shape);
    // The index is taken from the sequence after the append, not from the loop, so that shape,
    // colour and transparency stay at the same position when entities are skipped.
    const int j = shapes->Length();

    // This colour stands for an entity that has no material or one that is not a MaterialBase.
    QV::Color color(0.6f, 0.6f, 0.0f);
    if (auto* material = dynamic_cast<QV::MaterialBase*>(entity->GetMaterial(false)))
      color = material->GetDefaultColor();
    colors->SetValue(j, Quantity_Color(color.GetRed(), color.GetGreen(), color.GetBlue(), Quantity_TOC_RGB));
    // The host's alpha is opacity (1 for opaque), OCCT's and VRML's transparency its complement.
    transparencies->SetValue(j, 1.0 - double(color.GetAlpha()));
  }
  return shapes;
}

Handle(TopTools_HSequenceOfShape) CImportExport::BuildSequenceFromContext(
    const Handle(AIS_InteractiveContext) & context, Handle(Quantity_HArray1OfColor) & colors,
    Handle(TColStd_HArray1OfReal) & transparencies) {
  if (context.IsNull()) return nullptr;
  AIS_ListOfInteractive displayed;
  context->DisplayedObjects(displayed);
  if (displayed.IsEmpty()) return nullptr;
  // As in BuildSequence, this counts all candidates, so the arrays can be longer than the
  // sequence.
  const int m = displayed.Extent();
  Handle(TopTools_HSequenceOfShape) shapes = new TopTools_HSequenceOfShape;
  colors = new Quantity_HArray1OfColor(1, m);
  transparencies = new TColStd_HArray1OfReal(1, m);
  for (AIS_ListOfInteractive::Iterator it(displayed); it.More(); it.Next()) {
    // The viewer can also display objects that are not shapes, such as axes or dimensions. The
    // cast gives null for them and they are passed over.
    const Handle(AIS_Shape) shape = Handle(AIS_Shape)::DownCast(it.Value());
    if (shape.IsNull()) continue;
    shapes->Append(shape->Shape());
    const int j = shapes->Length();
    Quantity_Color color;
    shape->Color(color);
    colors->SetValue(j, color);
    transparencies->SetValue(j, shape->Transparency());
  }
  return shapes;
}

bool CImportExport::CheckFacetedBrep(const Handle(TopTools_HSequenceOfShape) & shapes) {
  if (shapes.IsNull()) return true;
  for (int i = 1; i <= shapes->Length(); ++i) {
    const TopoDS_Shape& shape = shapes->Value(i);
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
      const Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(faces.Current()));
      // The test looks at the type of the surface, not its form: a flat B-spline surface is not a
      // Geom_Plane and makes the answer false.
      if (surface.IsNull() || !surface->IsKind(STANDARD_TYPE(Geom_Plane))) return false;
    }
    // The explorer reaches a shared edge once for each face that uses it, so a box with 12 edges
    // gives 24 visits. The repeats cost time but cannot change the answer.
    for (TopExp_Explorer edges(shape, TopAbs_EDGE); edges.More(); edges.Next()) {
      double first = 0.0, last = 0.0;
      // The range is required by the call and not used. An edge without a 3D curve, such as a
      // degenerated one at the tip of a cone, gives null and so counts as not straight.
      const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(edges.Current()), first, last);
      if (curve.IsNull() || !curve->IsKind(STANDARD_TYPE(Geom_Line))) return false;
    }
  }
  return true;
}
