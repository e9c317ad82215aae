// The data-exchange manager: formats by extension, loads and saves of CAD files for a model and its
// OCAF document, shapes recorded as presentation labels, the XCAF colour table and the appearances
// that wait for the model document's resources.
#include <string>

#include <gtest/gtest.h>

#include <BRepAlgo.hxx>
#include <BRepBndLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <STEPControl_Reader.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_Name.hxx>
#include <TNaming_NamedShape.hxx>
#include <TPrsStd_AISPresentation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "host/basis/Dictionary.h"
#include "host/basis/PC.h"
#include "host/basis/xml/PCExBase.h"
#include "host/model/StateGeom.h"
#include "host/planar/Appearance.h"
#include "module/exchange/CImportExport.h"
#include "module/exchange/DataExchManagerRV.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/geometry/BRepGeometryPersistPriv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShapeQv.h"
#include "tests/module/document/DocumentTestSupport.h"
#include "tests/module/exchange/ExchangeTestSupport.h"

namespace {

using QV::DataExchManagerRV;
using QV::Entity;
using QV::PC;
using qvtest::BoundModel;
using qvtest::TestFolder;

std::string Entry(const TDF_Label& label) {
  TCollection_AsciiString entry;
  TDF_Tool::Entry(label, entry);
  return entry.ToCString();
}

int ChildCount(const TDF_Label& label) {
  int n = 0;
  for (TDF_ChildIterator it(label); it.More(); it.Next()) ++n;
  return n;
}

// A box one of whose vertices was moved away from its edges: OCCT's validity test fails on it.
TopoDS_Shape InvalidBox() {
  TopoDS_Shape box = qvtest::Box();
  TopExp_Explorer vertices(box, TopAbs_VERTEX);
  BRep_Builder().UpdateVertex(TopoDS::Vertex(vertices.Current()), gp_Pnt(-5, -5, -5), 1e-7);
  return box;
}

// ---- Formats -----------------------------------------------------------------------------------

TEST(DataExchManagerRV_Format, DetectTypeByTheTextAfterTheLastDot) {
  const struct {
    const char* path;
    ECADFormat format;
  } cases[] = {
      {"part.STEP", ECADFormat_STEP},
      {"part.stp", ECADFormat_STEP},
      {"a.b.IGS", ECADFormat_IGES},
      {"x.iges", ECADFormat_IGES},
      {"x.brep", ECADFormat_BREP},
      {"x.rle", ECADFormat_BREP},
      {"x.Csf", ECADFormat_CSFDB},
      {"x.csfdb", ECADFormat_CSFDB},
      {"noextension", ECADFormat_None},
      {"endsWith.", ECADFormat_None},
      {"/data/v1.step/part", ECADFormat_None},
      {"x.step2", ECADFormat_None},
      {"", ECADFormat_None},
  };
  for (const auto& c : cases) {
    CString path(c.path);
    EXPECT_EQ(DataExchManagerRV::DetectType(path), c.format) << c.path;
    EXPECT_EQ(DataExchManagerRV::IsOCC_CADFormat(path), c.format != ECADFormat_None) << c.path;
  }
  for (int format : {0, 9, 10, 11, 12, 14, 16})
    EXPECT_EQ(DataExchManagerRV::IsOCC_CADFormat(ECADFormat(format)), format >= 9 && format <= 12) << format;
}

// A context's format is detected once and cached; a cached format decides even against the path.
TEST(DataExchManagerRV_Format, ContextCachesTheDetectedFormat) {
  PC context;
  context.modelPath = "model.igs";
  EXPECT_TRUE(DataExchManagerRV::IsOCC_CADFormat(context));
  EXPECT_EQ(context.format, ECADFormat_IGES);
  context.modelPath = "model.txt";
  EXPECT_TRUE(DataExchManagerRV::IsOCC_CADFormat(context));
  context.format = ECADFormat_HostOther;
  EXPECT_FALSE(DataExchManagerRV::IsOCC_CADFormat(context));
  EXPECT_EQ(context.format, ECADFormat_HostOther);
}

// ---- Shapes as presentation labels ---------------------------------------------------------------

// Each shape gets a new child of Main with the name, the shape, a presentation on the named-shape
// driver and the display flag 1; without a viewer the presentation is not shown.
TEST(DataExchManagerRV_AddShape, EachShapeGetsAPresentationLabelUnderMain) {
  qvtest::OcafDoc doc;
  Handle(TopTools_HSequenceOfShape) shapes = new TopTools_HSequenceOfShape;
  shapes->Append(qvtest::Box());
  shapes->Append(qvtest::Cylinder());
  DataExchManagerRV::AddShapes(doc.adaptor.Document(), shapes);
  ASSERT_EQ(ChildCount(doc.Main()), 2);
  int i = 1;
  for (TDF_ChildIterator it(doc.Main()); it.More(); it.Next(), ++i) {
    const TDF_Label label = it.Value();
    EXPECT_EQ(Entry(label), "0:1:" + std::to_string(i));
    Handle(TDataStd_Name) name;
    ASSERT_TRUE(label.FindAttribute(TDataStd_Name::GetID(), name));
    EXPECT_EQ(TCollection_AsciiString(name->Get()), TCollection_AsciiString("New Entity"));
    Handle(TNaming_NamedShape) named;
    ASSERT_TRUE(label.FindAttribute(TNaming_NamedShape::GetID(), named));
    EXPECT_TRUE(named->Get().IsSame(shapes->Value(i)));
    Handle(TPrsStd_AISPresentation) presentation;
    ASSERT_TRUE(label.FindAttribute(TPrsStd_AISPresentation::GetID(), presentation));
    EXPECT_EQ(presentation->GetDriverGUID(), TNaming_NamedShape::GetID());
    EXPECT_FALSE(presentation->IsDisplayed());
    Handle(TDataStd_Integer) flag;
    ASSERT_TRUE(label.FindAttribute(TDataStd_Integer::GetID(), flag));
    EXPECT_EQ(flag->Get(), 1);
  }
  Handle(TDocStd_Document) none;
  DataExchManagerRV::AddShape(none, qvtest::Box());  // nothing, no crash
}

// With the document's viewer the presentation is displayed in its AIS context.
TEST(DataExchManagerRV_AddShape, PresentationIsDisplayedWithTheDocumentsViewer) {
  qvtest::Viewer viewer;
  qvtest::OcafDoc doc;
  TPrsStd_AISViewer::New(doc.Main(), viewer.context);
  DataExchManagerRV::AddShape(doc.adaptor.Document(), qvtest::Box());
  Handle(TPrsStd_AISPresentation) presentation;
  ASSERT_TRUE(doc.Main().FindChild(1, false).FindAttribute(TPrsStd_AISPresentation::GetID(), presentation));
  EXPECT_TRUE(presentation->IsDisplayed());
  AIS_ListOfInteractive shown;
  viewer.context->DisplayedObjects(shown);
  EXPECT_EQ(shown.Size(), 1);
}

// ---- Load ----------------------------------------------------------------------------------------

// STEP and IGES build the model's entities through XCAF and hand back an empty sequence, or a
// null one when nothing was read or there is no model; CSFDB is recognised and never read.
TEST(DataExchManagerRV_Load, XcafFormatsBuildEntitiesCsfdbReadsNothing) {
  BoundModel bound;
  TestFolder folder;
  Handle(TDocStd_Document)& document = bound.adaptor.Document();
  const int labels = ChildCount(document->Main());

  PC noModel;
  noModel.modelPath = qvtest::OcctData("step/screw.step").c_str();
  EXPECT_TRUE(DataExchManagerRV::Load(noModel, document).IsNull());
  EXPECT_EQ(noModel.format, ECADFormat_STEP);
  EXPECT_EQ(bound.FlatCount(), 0);

  PC step;
  step.model = bound.model;
  step.modelPath = qvtest::OcctData("step/screw.step").c_str();
  Handle(TopTools_HSequenceOfShape) read = DataExchManagerRV::Load(step, document);
  ASSERT_FALSE(read.IsNull());
  EXPECT_TRUE(read->IsEmpty());
  EXPECT_EQ(bound.FlatCount(), 1);

  PC unread;
  unread.model = bound.model;
  unread.modelPath = folder.Native("missing.igs").c_str();
  EXPECT_TRUE(DataExchManagerRV::Load(unread, document).IsNull());
  EXPECT_EQ(bound.FlatCount(), 1);

  PC csfdb;
  csfdb.model = bound.model;
  TestFolder::Write(folder.Native("model.csfdb"), "anything");
  csfdb.modelPath = folder.Native("model.csfdb").c_str();
  Handle(TopTools_HSequenceOfShape) none = DataExchManagerRV::Load(csfdb, document);
  ASSERT_FALSE(none.IsNull());
  EXPECT_TRUE(none->IsEmpty());
  EXPECT_EQ(ChildCount(document->Main()), labels);
  EXPECT_EQ(bound.FlatCount(), 1);
}

// A BREP file's shape goes into the given document as a presentation label, an invalid one with
// a message; an unreadable file leaves the document alone with a message.
TEST(DataExchManagerRV_Load, BrepShapeGoesIntoTheDocument) {
  TopoDS_Shape probe;
  QV_SKIP_UNLESS_BUILT(CImportExport::ReadBREP("", probe), "CImportExport::ReadBREP");
  TestFolder folder;
  const TopoDS_Shape invalid = InvalidBox();
  ASSERT_FALSE(BRepAlgo::IsValid(invalid));
  ASSERT_TRUE(BRepTools::Write(invalid, folder.Native("bad.brep").c_str()));
  qvtest::OcafDoc doc;

  QV::theState.ClearErrors();
  PC context;
  context.modelPath = folder.Native("bad.brep").c_str();
  Handle(TopTools_HSequenceOfShape) shapes = DataExchManagerRV::Load(context, doc.adaptor.Document());
  ASSERT_FALSE(shapes.IsNull());
  EXPECT_EQ(shapes->Length(), 1);
  ASSERT_EQ(QV::theState.GetErrorCount(), 1);
  EXPECT_EQ(QV::theState.GetError(0).text, "The shape is not valid");
  EXPECT_TRUE(QV::theState.GetError(0).flag1);
  EXPECT_FALSE(QV::theState.GetError(0).flag2);
  ASSERT_EQ(ChildCount(doc.Main()), 1);
  EXPECT_TRUE(doc.Main().FindChild(1, false).IsAttribute(TPrsStd_AISPresentation::GetID()));

  QV::theState.ClearErrors();
  TestFolder::Write(folder.Native("junk.brep"), "no shape here");
  PC junk;
  junk.modelPath = folder.Native("junk.brep").c_str();
  shapes = DataExchManagerRV::Load(junk, doc.adaptor.Document());
  ASSERT_FALSE(shapes.IsNull());
  EXPECT_TRUE(shapes->IsEmpty());
  ASSERT_EQ(QV::theState.GetErrorCount(), 1);
  EXPECT_EQ(QV::theState.GetError(0).text, "The file was not read");
  EXPECT_EQ(ChildCount(doc.Main()), 1);
}

// BREP files through the model layer: one entity per file with the faces OCCT reads.
TEST(DataExchManagerRV_Load, BrepFilesKeepOcctsFaceCounts) {
  TopoDS_Shape probe;
  QV_SKIP_UNLESS_BUILT(CImportExport::ReadBREP("", probe), "CImportExport::ReadBREP");
  for (const char* file : {"occ/bottle.brep", "occ/CrankArm.brep", "occ/Propeller.rle", "occ/Ball.brep"}) {
    BoundModel bound;
    const std::string path = qvtest::OcctData(file);
    TopoDS_Shape read;
    BRep_Builder builder;
    ASSERT_TRUE(BRepTools::Read(read, path.c_str(), builder)) << file;
    CString p(path.c_str());
    ASSERT_TRUE(bound.Layer()->Load(p, false)) << file;
    ASSERT_EQ(bound.TopCount(), 1) << file;
    EXPECT_EQ(qvtest::FaceCount(qvtest::BRepOf(bound.model->GetEntityList()[0])->TDS()), qvtest::FaceCount(read))
        << file;
    // The load recorded the shape with a presentation; emptied as the document's owner does, the
    // presentation and its object let each other go.
    bound.adaptor.RemoveAll();
  }
}

// ---- Persist -------------------------------------------------------------------------------------

// False only for what is missing; a format that is not the module's is left to the host (true,
// nothing done).
TEST(DataExchManagerRV_Persist, AnswersForMissingPartsAndForeignFormats) {
  PC empty;
  EXPECT_FALSE(DataExchManagerRV::Persist(empty));

  BoundModel bound;
  qvtest::AddBRep(*bound.model, qvtest::Box());
  PC foreign;
  foreign.model = bound.model;
  foreign.modelPath = "model.xyz";
  foreign.format = ECADFormat_HostModel;
  EXPECT_TRUE(DataExchManagerRV::Persist(foreign));
  EXPECT_EQ(bound.TopCount(), 1);
  EXPECT_EQ(foreign.documentAdaptor, nullptr);

  // This document adaptor did not make the model's bridge: a load reads the file, then cannot
  // rebuild from the viewer.
  PC load = foreign;
  load.modelPath = qvtest::OcctData("step/screw.step").c_str();
  load.format = ECADFormat_STEP;
  EXPECT_FALSE(DataExchManagerRV::Persist(load));
  EXPECT_EQ(bound.TopCount(), 1);
}

// A load resets the model and reads the file; the entities of a STEP load are kept (the viewer's
// shapes do not replace them).
TEST(DataExchManagerRV_Persist, StepLoadReplacesTheModelsEntities) {
  qvtest::Scene bound(false);
  qvtest::AddBRep(*bound.model, qvtest::Box());
  qvtest::AddBRep(*bound.model, qvtest::Cylinder());
  PC context;
  context.model = bound.model;
  context.modelPath = qvtest::OcctData("step/screw.step").c_str();
  context.format = ECADFormat_STEP;
  context.mode = 0;
  EXPECT_TRUE(DataExchManagerRV::Persist(context));
  ASSERT_EQ(bound.model->GetEntityList().size(), 1u);
  EXPECT_EQ(qvtest::FaceCount(qvtest::BRepOf(bound.model->GetEntityList()[0])->TDS()),
            qvtest::OcctFaceCount(qvtest::OcctData("step/screw.step")));
}

// A save writes the model's file in its format, and names the layer's document in the context.
TEST(DataExchManagerRV_Persist, SaveWritesTheModelsFile) {
  BoundModel bound;
  qvtest::AddBRep(*bound.model, qvtest::Box());
  TestFolder folder;
  PC context;
  context.model = bound.model;
  context.modelPath = folder.Native("model.stp").c_str();
  context.format = ECADFormat_STEP;
  context.mode = 1;
  QV_SKIP_UNLESS_BUILT(DataExchManagerRV::Persist(context), "EntityOccEx::BuildTotalShape");
  EXPECT_EQ(context.documentAdaptor, &bound.adaptor);
  EXPECT_EQ(qvtest::OcctFaceCount(folder.Native("model.stp")), 6);

  // CSFDB is recognised but not written.
  PC csfdb = context;
  csfdb.modelPath = folder.Native("model.csf").c_str();
  csfdb.format = ECADFormat_CSFDB;
  EXPECT_TRUE(DataExchManagerRV::Persist(csfdb));
  EXPECT_FALSE(TestFolder::Exists(folder.Native("model.csf")));
}

// A BREP file holds the model's parts flat: each part of a nested assembly keeps the place its
// assemblies give it, so the file covers the same space as the STEP file it came from.
TEST(DataExchManagerRV_Persist, AssemblySavedToBrepKeepsItsPartsInPlace) {
#ifndef QV_SAMPLE_ASSEMBLY
  GTEST_SKIP() << "gmsh-doc's as1-tu-203.stp.gz is not installed";
#else
  BoundModel bound;
  CString sample(QV_SAMPLE_ASSEMBLY);
  ASSERT_TRUE(bound.Layer()->Load(sample, false));
  TestFolder folder;
  PC context;
  context.model = bound.model;
  context.modelPath = folder.Native("as1.brep").c_str();
  context.format = ECADFormat_BREP;
  context.mode = 1;
  EXPECT_TRUE(DataExchManagerRV::Persist(context));
  TopoDS_Shape saved;
  ASSERT_TRUE(CImportExport::ReadBREP(context.modelPath, saved));

  STEPControl_Reader reader;
  ASSERT_EQ(reader.ReadFile(QV_SAMPLE_ASSEMBLY), IFSelect_RetDone);
  reader.TransferRoots();
  Bnd_Box expected, actual;
  BRepBndLib::Add(reader.OneShape(), expected);
  BRepBndLib::Add(saved, actual);
  const gp_Pnt lo = expected.CornerMin(), hi = expected.CornerMax();
  const gp_Pnt savedLo = actual.CornerMin(), savedHi = actual.CornerMax();
  EXPECT_LT(lo.Distance(savedLo), 0.01) << savedLo.X() << " " << savedLo.Y() << " " << savedLo.Z();
  EXPECT_LT(hi.Distance(savedHi), 0.01) << savedHi.X() << " " << savedHi.Y() << " " << savedHi.Z();
#endif
}

// ---- Colour table --------------------------------------------------------------------------------

QV::FaceQv* FirstFace(Entity* entity) {
  std::vector<QV::FaceQv*> faces;
  qvtest::BRepOf(entity)->GetShapeQv()->ListFaces(faces);
  return faces.empty() ? nullptr : faces.front();
}

// On the module's own ("XmlOcaf") document nothing is written: the colour tool would put labels of
// its own under Main. On an XCAF document the faces' colours become surface colours.
TEST(DataExchManagerRV_UpdateExtendedData, FaceColoursOnlyIntoXcafDocuments) {
  BoundModel bound;
  const TopoDS_Shape box = qvtest::Box();
  Entity* entity = qvtest::AddBRep(*bound.model, box);
  QV::FaceQv* face = FirstFace(entity);
  ASSERT_NE(face, nullptr);
  face->GetAppearance(true)->SetColor(0.25f, 0.5f, 1.0f, 1.0f);
  PC context;

  Handle(TDocStd_Document)& own = bound.adaptor.Document();
  const int labels = ChildCount(own->Main());
  DataExchManagerRV::UpdateExtendedData(context, bound.model, own);
  EXPECT_EQ(ChildCount(own->Main()), labels);
  EXPECT_FALSE(XCAFDoc_DocumentTool::IsXCAFDocument(own));

  qvtest::XcafDocument xcaf;
  xcaf.Shapes()->AddShape(box, false, false);
  DataExchManagerRV::UpdateExtendedData(context, bound.model, xcaf.doc);
  Quantity_Color color;
  ASSERT_TRUE(xcaf.Colors()->GetColor(face->Shape(), XCAFDoc_ColorSurf, color));
  EXPECT_NEAR(color.Red(), 0.25, 1e-6);
  EXPECT_NEAR(color.Green(), 0.5, 1e-6);
  EXPECT_NEAR(color.Blue(), 1.0, 1e-6);
  TDF_LabelSequence table;
  xcaf.Colors()->GetColors(table);
  EXPECT_EQ(table.Length(), 1);
}

// ---- Appearances after the resources are loaded --------------------------------------------------

// Each recorded id with a loaded resource becomes that appearance; a negative id, or one without a
// resource, stays as it was; then the list is gone from the dictionary.
TEST(DataExchManagerRV_UpdatePostResourceLoad, IdsBecomeTheLoadedAppearances) {
  QV::BRepGeometry geometry(qvtest::Box());
  auto& pending = *geometry.GetPendingAppearances(true);
  const QV::MultiIndex a("0"), b("1"), c("2 0");
  pending[a].id = 0;
  pending[b].id = -1;
  pending[c].id = 7;
  PC document;
  document.mode = 0;
  document.dictionary = new QV::Dictionary;
  auto* list = new QV::BRepGeometryPersistPriv::PendingGeometries{&geometry};
  document.dictionary->SetPointer(QV::BRepGeometryPersistPriv::kPendingGeometriesKey, list);
  QV::PCExBase xml(document);
  QV::Appearance red(QV::Appearance::SurfaceMaterialType);
  xml.RegisterResource(0, &red);

  DataExchManagerRV::UpdatePostResourceLoad(xml);
  EXPECT_EQ(pending[a].appearance, &red);
  EXPECT_FALSE(pending[b].IsResolved());
  EXPECT_EQ(pending[b].id, -1);
  EXPECT_FALSE(pending[c].IsResolved());
  EXPECT_FALSE(document.dictionary->Has(QV::BRepGeometryPersistPriv::kPendingGeometriesKey));

  DataExchManagerRV::UpdatePostResourceLoad(xml);  // no list: nothing
  PC bare;
  QV::PCExBase noDictionary(bare);
  DataExchManagerRV::UpdatePostResourceLoad(noDictionary);
}

}  // namespace
