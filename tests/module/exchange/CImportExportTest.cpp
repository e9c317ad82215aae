/*
 * Google Test cases that drive the static functions of CImportExport for BREP, STEP, IGES, STL and
 * VRML, using small OCCT shapes, sample files and model entities. The reader tests check whether
 * the caller's sequence is cleared or extended and compare total face counts. The writer tests
 * look at the files afterwards, including what is left on disk when a write fails. The builder
 * tests turn entities or a displayed AIS context into a shape sequence with colour and
 * transparency arrays beside it, matched by 1-based position. Recorded message boxes are shared
 * state, so the test that counts them clears them first.
 */
#include <string>

#include <gtest/gtest.h>

#include <AIS_Shape.hxx>
#include <AIS_Trihedron.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Axis2Placement.hxx>
#include <IGESControl_Reader.hxx>
#include <Quantity_Color.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp.hxx>
#include <gp_Pnt.hxx>

#include "host/model/MeshGeometry.h"
#include "module/exchange/CImportExport.h"
#include "platform/win/ui/MessageBox.h"
#include "tests/module/document/DocumentTestSupport.h"
#include "tests/module/exchange/ExchangeTestSupport.h"

// Forwards to two static functions that the tests reach only through this struct. It stands
// outside the unnamed namespace, so its name has external linkage and can be declared elsewhere.
struct CImportExportTestAccess {
  static bool CheckFacetedBrep(const Handle(TopTools_HSequenceOfShape) & s) {
    return CImportExport::CheckFacetedBrep(s);
  }
  // Both array handles are passed by reference, so the call can replace them; the caller may start
  // with null handles.
  static Handle(TopTools_HSequenceOfShape)
      BuildSequenceFromContext(const Handle(AIS_InteractiveContext) & c, Handle(Quantity_HArray1OfColor) & colors,
                               Handle(TColStd_HArray1OfReal) & transparencies) {
    return CImportExport::BuildSequenceFromContext(c, colors, transparencies);
  }
};

namespace {

using qvtest::Box;
using qvtest::BoxAt;
using qvtest::Cylinder;
using qvtest::FaceCount;
using qvtest::OcctData;
using qvtest::TestFolder;

// Keeps the order of the list, and a null shape takes a place like any other. OCCT sequences count
// from 1, so the first shape is Value(1).
Handle(TopTools_HSequenceOfShape) Sequence(std::initializer_list<TopoDS_Shape> shapes) {
  Handle(TopTools_HSequenceOfShape) s = new TopTools_HSequenceOfShape;
  for (const TopoDS_Shape& shape : shapes) s->Append(shape);
  return s;
}

// A null handle, not an array of length zero: it stands for a caller that has no colours at all.
Handle(Quantity_HArray1OfColor) NoColors() { return Handle(Quantity_HArray1OfColor)(); }
Handle(TColStd_HArray1OfReal) NoTransparencies() { return Handle(TColStd_HArray1OfReal)(); }

// Counts without overlap, because the search resumes behind the last hit. The word must not be
// empty: the position would then not advance by a word's length and the loop would not end.
int Occurrences(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
  return n;
}

// The triangulation is stored in the faces that copies of a TopoDS_Shape share, so the argument
// and the returned copy both carry it. 0.5 is the linear deflection, which has no effect on the
// triangle count of flat rectangular faces.
TopoDS_Shape Meshed(const TopoDS_Shape& shape) {
  BRepMesh_IncrementalMesh(shape, 0.5);
  return shape;
}

// A closed square wire: a shape without faces.
TopoDS_Shape Square() {
  // The last argument closes the polygon: it adds the fourth edge, from (0,1,0) back to (0,0,0).
  BRepBuilderAPI_MakePolygon polygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0), true);
  return polygon.Wire();
}

// Entities released at the end of the test.
struct Entities {
  QV::EntityList list;
  // Runs on early exits too: a failing ASSERT returns from the test body, and the destructor still
  // releases what was added.
  ~Entities() {
    for (QV::Entity* e : list) e->Release();
  }
  // Takes over the caller's reference and hands the pointer back, so an entity can be created,
  // listed and then adjusted in one statement. The caller must not release it as well.
  QV::Entity* Add(QV::Entity* e) {
    list.push_back(e);
    return e;
  }
};

// ---- Readers ---------------------------------------------------------------------------------

TEST(CImportExport_Read, BrepOfOcctDataAndMissingFile) {
  // Starts as a real box, so the null check below shows that a failed read resets the argument
  // instead of leaving the old shape in it.
  TopoDS_Shape shape = Box();
  EXPECT_FALSE(CImportExport::ReadBREP(CString("/nonexistent/none.brep"), shape));
  EXPECT_TRUE(shape.IsNull());

  ASSERT_TRUE(CImportExport::ReadBREP(CString(OcctData("occ/bottle.brep").c_str()), shape));
  EXPECT_GT(FaceCount(shape), 0);
}

TEST(CImportExport_Read, StepClearsTheSequenceAndAppendsEachShape) {
  const std::string screw = OcctData("step/screw.step");
  // The two boxes are leftovers that must vanish; if they stayed, their faces would be added to
  // the total below and the comparison would fail.
  Handle(TopTools_HSequenceOfShape) shapes = Sequence({Box(), Box()});
  ASSERT_EQ(CImportExport::ReadSTEP(screw.c_str(), shapes), IFSelect_RetDone);
  ASSERT_GE(shapes->Length(), 1);
  // The number of shapes is left open, as it depends on how the file's roots transfer; only the
  // sum of their faces has to match the independent count.
  int faces = 0;
  for (int i = 1; i <= shapes->Length(); ++i) faces += FaceCount(shapes->Value(i));
  EXPECT_EQ(faces, qvtest::OcctFaceCount(screw));

  shapes = Sequence({Box()});
  EXPECT_NE(CImportExport::ReadSTEP("/nonexistent/none.step", shapes), IFSelect_RetDone);
  // The sequence is emptied on failure too, so a caller never finds its previous shapes after a
  // failed STEP read.
  EXPECT_EQ(shapes->Length(), 0);
}

TEST(CImportExport_Read, StepWithoutTransferableRootsIsVoid) {
  // A valid STEP file whose only root is a point: nothing transfers to a shape.
  TestFolder folder;
  const std::string path = folder.Native("point.step");
  // The data section holds a single application context, which carries no geometry, so the file
  // can be parsed but yields no shape.
  TestFolder::Write(path,
                    "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('p','',(''),(''),'','','');\n"
                    "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n"
                    "#1=APPLICATION_CONTEXT('x');\nENDSEC;\nEND-ISO-10303-21;\n");
  Handle(TopTools_HSequenceOfShape) shapes = Sequence({Box()});
  // IFSelect_RetVoid sets a file without shapes apart from one that could not be read, and the box
  // put in beforehand is gone in this case as well.
  EXPECT_EQ(CImportExport::ReadSTEP(path.c_str(), shapes), IFSelect_RetVoid);
  EXPECT_EQ(shapes->Length(), 0);
}

TEST(CImportExport_Read, IgesAppendsAllRootsAsOneShape) {
  const std::string hammer = OcctData("iges/hammer.iges");
  // Unlike the STEP reader, this one keeps what is there: the box stays at position 1 and the
  // whole file arrives as one shape at position 2.
  Handle(TopTools_HSequenceOfShape) shapes = Sequence({Box()});
  ASSERT_EQ(CImportExport::ReadIGES(hammer.c_str(), shapes), IFSelect_RetDone);
  ASSERT_EQ(shapes->Length(), 2);
  EXPECT_EQ(FaceCount(shapes->Value(2)), qvtest::OcctFaceCount(hammer));

  EXPECT_NE(CImportExport::ReadIGES("/nonexistent/none.iges", shapes), IFSelect_RetDone);
  // Still the box and the hammer: a failed IGES read neither clears nor extends the sequence.
  EXPECT_EQ(shapes->Length(), 2);
}

// ---- Writers of shapes -----------------------------------------------------------------------

TEST(CImportExport_Write, BrepRoundTripKeepsTheFaces) {
  TestFolder folder;
  const std::string path = folder.Native("bottle.brep");
  TopoDS_Shape bottle;
  ASSERT_TRUE(CImportExport::ReadBREP(CString(OcctData("occ/bottle.brep").c_str()), bottle));
  ASSERT_TRUE(CImportExport::SaveBREP(CString(path.c_str()), bottle));
  TopoDS_Shape back;
  ASSERT_TRUE(CImportExport::ReadBREP(CString(path.c_str()), back));
  EXPECT_EQ(FaceCount(back), FaceCount(bottle));
}

TEST(CImportExport_Write, StepAndIgesOfTwoShapesReadBackWithTheirFaces) {
  TestFolder folder;
  const Handle(TopTools_HSequenceOfShape) shapes = Sequence({Box(), Cylinder()});
  const int faces = FaceCount(Box()) + FaceCount(Cylinder());

  const std::string step = folder.Native("two.step");
  ASSERT_EQ(CImportExport::SaveSTEP(step.c_str(), shapes, STEPControl_AsIs), IFSelect_RetDone);
  // Counted by the test helper and not by CImportExport::ReadSTEP, so a fault in the module's
  // reader cannot hide one in its writer.
  EXPECT_EQ(qvtest::OcctFaceCount(step), faces);

  const std::string iges = folder.Native("two.iges");
  ASSERT_TRUE(CImportExport::SaveIGES(iges.c_str(), shapes));
  EXPECT_EQ(qvtest::OcctFaceCount(iges), faces);
}

TEST(CImportExport_Write, StepStopsAtAShapeThatDoesNotTransfer) {
  TestFolder folder;
  const std::string path = folder.Native("wire.step");
  // The old content is a marker: if it is still there afterwards, the failed save has neither
  // truncated nor replaced the file.
  TestFolder::Write(path, "old");
  // A wire is not a manifold solid: the first shape fails and nothing is written.
  EXPECT_NE(CImportExport::SaveSTEP(path.c_str(), Sequence({Square(), Box()}), STEPControl_ManifoldSolidBrep),
            IFSelect_RetDone);
  EXPECT_EQ(TestFolder::Read(path), "old");
}

TEST(CImportExport_Write, FailedWritesKeepTheExistingFile) {
  TestFolder folder;
  const std::string path = folder.Native("keep.stl");
  TestFolder::Write(path, "old");
  TCollection_AsciiString report;
  // No triangulation: the STL writer writes nothing.
  EXPECT_FALSE(CImportExport::SaveSTL(path.c_str(), Sequence({Cylinder()}), report));
  EXPECT_EQ(TestFolder::Read(path), "old");

  // A folder that does not exist.
  const std::string missing = folder.Native("none/out.brep");
  EXPECT_FALSE(CImportExport::SaveBREP(CString(missing.c_str()), Box()));
  EXPECT_FALSE(CImportExport::SaveIGES(missing.c_str(), Sequence({Box()})));
  EXPECT_NE(CImportExport::SaveSTEP(missing.c_str(), Sequence({Box()}), STEPControl_AsIs), IFSelect_RetDone);
  EXPECT_FALSE(TestFolder::Exists(missing));
  // The exact listing also rules out leftovers such as a temporary file or a newly created "none"
  // folder.
  EXPECT_EQ(qvtest::FolderNames(folder.Native()), std::vector<std::string>{"keep.stl"});

  // No path names no file.
  EXPECT_FALSE(CImportExport::SaveIGES(nullptr, Sequence({Box()})));
  EXPECT_NE(CImportExport::SaveSTEP(nullptr, Sequence({Box()}), STEPControl_AsIs), IFSelect_RetDone);
  // The box is meshed here, so the missing path is the only reason left for the failure.
  EXPECT_FALSE(CImportExport::SaveSTL(nullptr, Sequence({Meshed(Box())}), report));
}

TEST(CImportExport_Write, StlOfAMeshedBoxHasTwelveFacets) {
  TestFolder folder;
  const std::string path = folder.Native("box.stl");
  TCollection_AsciiString report;
  ASSERT_TRUE(CImportExport::SaveSTL(path.c_str(), Sequence({Meshed(Box())}), report));
  // A box has 6 rectangular faces of 2 triangles each, which makes 12 facets, and ASCII STL opens
  // each facet with "facet normal".
  EXPECT_EQ(Occurrences(TestFolder::Read(path), "facet normal"), 12);
  // The report is compared letter for letter, wording included, so any change to the message text
  // must be made here too. Object numbers start at 1.
  EXPECT_EQ(std::string(report.ToCString()),
            "The Object have be saved in the file " + path + "\n with the names : anObjectName_1 \n");
}

TEST(CImportExport_Write, StlWithANullShapeWritesTheOthersAndAnswersFalse) {
  TestFolder folder;
  const std::string path = folder.Native("box.stl");
  TCollection_AsciiString report;
  // False does not mean that no file was written: the box's 12 facets are in it, and the result
  // only tells that some shape was refused.
  EXPECT_FALSE(CImportExport::SaveSTL(path.c_str(), Sequence({Meshed(Box()), TopoDS_Shape()}), report));
  EXPECT_EQ(Occurrences(TestFolder::Read(path), "facet normal"), 12);
  // The null shape uses up number 2 here, whereas the VRML writer gives a null shape no number.
  EXPECT_NE(std::string(report.ToCString()).find("anObjectName_2 \n Error : Invalid shape \n"), std::string::npos);
}

TEST(CImportExport_Write, EmptySequenceWarnsAndWritesNothing) {
  TestFolder folder;
  QV::ClearMessageBoxes();
  TCollection_AsciiString report;
  // Empty but not null: the handle is valid and has a length of 0.
  const Handle(TopTools_HSequenceOfShape) empty = new TopTools_HSequenceOfShape;
  EXPECT_FALSE(CImportExport::SaveSTL(folder.Native("a.stl").c_str(), empty, report));
  EXPECT_FALSE(CImportExport::SaveVRML(folder.Native("a.wrl").c_str(), empty, NoColors(), NoTransparencies(), report));
  const auto boxes = QV::MessageBoxCalls();
  // One box for each of the two calls. The assertion also keeps the loop below from passing on an
  // empty list.
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& box : boxes) {
    EXPECT_EQ(box.text, "No Shape in the HSequence!!");
    EXPECT_EQ(box.caption, "CasCade Warning");
    EXPECT_EQ(box.type, UINT(MB_ICONWARNING | MB_OK));
  }
  EXPECT_EQ(report.Length(), 0);
  EXPECT_TRUE(qvtest::FolderNames(folder.Native()).empty());
}

TEST(CImportExport_Write, VrmlOfABoxAndACylinder) {
  TestFolder folder;
  const std::string path = folder.Native("two.wrl");
  // Three slots for the three places in the sequence. Slots 1 and 3 belong to the box and the
  // cylinder; slot 2 lies at the null shape's place and keeps its default colour.
  Handle(Quantity_HArray1OfColor) colors = new Quantity_HArray1OfColor(1, 3);
  colors->SetValue(1, Quantity_Color(Quantity_NOC_RED));
  colors->SetValue(3, Quantity_Color(Quantity_NOC_RED));
  Handle(TColStd_HArray1OfReal) transparencies = new TColStd_HArray1OfReal(1, 3, 0.0);
  TCollection_AsciiString report;
  // A null shape between the two takes no number. The writer meshes nothing: the shapes of a
  // displayed model are meshed already.
  EXPECT_FALSE(CImportExport::SaveVRML(path.c_str(), Sequence({Meshed(Box()), TopoDS_Shape(), Meshed(Cylinder())}),
                                       colors, transparencies, report));
  // The error line stands between the two names, in sequence order, and the cylinder is Shape2
  // although it is third in the sequence.
  EXPECT_EQ(std::string(report.ToCString()), "The Object has been saved in the file " + path +
                                                 "\n with the names : Shape1\n Error : Invalid shape \nShape2\n");
  const std::string text = TestFolder::Read(path);
  EXPECT_NE(text.find("#VRML V2.0"), std::string::npos);
  EXPECT_GE(Occurrences(text, "IndexedFaceSet"), 2);
  EXPECT_EQ(Occurrences(text, "IndexedLineSet"), 0);
  // Same colour and transparency, yet each shape gets a material of its own: the look-up by the
  // shared key finds the first material, not an appearance.
  EXPECT_EQ(Occurrences(text, "Material {"), 2);
  EXPECT_NE(text.find("RED0"), std::string::npos);
}

TEST(CImportExport_Write, VrmlOfAWireConvertsItsEdges) {
  TestFolder folder;
  const std::string path = folder.Native("wire.wrl");
  TCollection_AsciiString report;
  // Null handles for both arrays are accepted, and the wire needs no meshing beforehand because it
  // has no faces to triangulate.
  ASSERT_TRUE(CImportExport::SaveVRML(path.c_str(), Sequence({Square()}), NoColors(), NoTransparencies(), report));
  const std::string text = TestFolder::Read(path);
  EXPECT_GE(Occurrences(text, "IndexedLineSet"), 1);
  EXPECT_EQ(Occurrences(text, "IndexedFaceSet"), 0);
  // The default colour is OCCT's yellow.
  EXPECT_NE(text.find("YELLOW0"), std::string::npos);
}

// ---- Builders and writers of entities --------------------------------------------------------

TEST(CImportExport_Build, SequenceOfBrepEntitiesWithColoursAtTheirPositions) {
  Entities entities;
  // An entity with mesh geometry comes first on purpose: it must be left out without shifting the
  // results, so the plain box is still shape 1 and the cylinder shape 2.
  entities.Add(new QV::Entity(new QV::MeshGeometry));
  QV::Entity* plain = entities.Add(qvtest::BRepEntity(Box()));
  QV::Entity* coloured = entities.Add(qvtest::BRepEntity(Cylinder()));
  // Passing true creates the material, so this entity's colour comes from the material while the
  // plain one falls back to the host's colour.
  coloured->GetMaterial(true);
  coloured->GetFrame().Translate(1, 0, 0);

  Handle(Quantity_HArray1OfColor) colors;
  Handle(TColStd_HArray1OfReal) transparencies;
  const Handle(TopTools_HSequenceOfShape) shapes = CImportExport::BuildSequence(entities.list, colors, transparencies);
  ASSERT_FALSE(shapes.IsNull());
  ASSERT_EQ(shapes->Length(), 2);
  // Three slots for two shapes: the arrays' length is not the number of shapes, so loops over
  // shapes must go by the sequence's length.
  ASSERT_EQ(colors->Length(), 3);
  ASSERT_EQ(transparencies->Length(), 3);
  // IsPartner compares the underlying shape and ignores location, so the geometry must be shared
  // and not copied, whatever the entity's frame does to the placement.
  EXPECT_TRUE(shapes->Value(1).IsPartner(qvtest::BRepOf(plain)->TDS()));
  EXPECT_NEAR(shapes->Value(1).Location().Transformation().TranslationPart().Modulus(), 0.0, 1e-12);
  EXPECT_NEAR(shapes->Value(2).Location().Transformation().TranslationPart().X(), 1.0, 1e-12);

  const Quantity_Color host(0.6, 0.6, 0.0, Quantity_TOC_RGB), material(0.7, 0.7, 0.7, Quantity_TOC_RGB);
  EXPECT_TRUE(colors->Value(1).IsEqual(host));
  EXPECT_TRUE(colors->Value(2).IsEqual(material));
  // Opaque host colours (alpha 1) give transparency 0: an opaque entity stays visible in VRML.
  EXPECT_DOUBLE_EQ(transparencies->Value(1), 0.0);
  EXPECT_DOUBLE_EQ(transparencies->Value(2), 0.0);

  QV::EntityList none;
  // A second handle to the same array. Comparing handles compares pointers, so the check below
  // shows that an empty list leaves the caller's array in place.
  Handle(Quantity_HArray1OfColor) untouched = colors;
  EXPECT_TRUE(CImportExport::BuildSequence(none, colors, transparencies).IsNull());
  EXPECT_EQ(colors, untouched);
}

TEST(CImportExport_Build, BrepOfEntitiesOneAloneSeveralInACompound) {
  TestFolder folder;
  Entities one;
  one.Add(qvtest::BRepEntity(Box()));
  const std::string alone = folder.Native("alone.brep");
  // This overload's outcome is judged only by reading the file back.
  CImportExport::SaveBREP(CString(alone.c_str()), one.list);
  TopoDS_Shape back;
  ASSERT_TRUE(CImportExport::ReadBREP(CString(alone.c_str()), back));
  // A single entity is written as the bare solid, without a compound around it.
  EXPECT_EQ(back.ShapeType(), TopAbs_SOLID);

  Entities two;
  two.Add(qvtest::BRepEntity(Box()));
  // The mesh entity between the two is skipped, which is why the compound below has 2 children and
  // not 3.
  two.Add(new QV::Entity(new QV::MeshGeometry));
  two.Add(qvtest::BRepEntity(Cylinder()));
  const std::string both = folder.Native("both.brep");
  CImportExport::SaveBREP(CString(both.c_str()), two.list);
  ASSERT_TRUE(CImportExport::ReadBREP(CString(both.c_str()), back));
  EXPECT_EQ(back.ShapeType(), TopAbs_COMPOUND);
  EXPECT_EQ(back.NbChildren(), 2);
  EXPECT_EQ(FaceCount(back), FaceCount(Box()) + FaceCount(Cylinder()));

  QV::EntityList none;
  CImportExport::SaveBREP(CString(folder.Native("none.brep").c_str()), none);
  EXPECT_FALSE(TestFolder::Exists(folder.Native("none.brep")));
}

TEST(CImportExport_Build, StepAndIgesOfEntitiesPlacedByTheirFrames) {
  TestFolder folder;
  Entities entities;
  // Add returns the entity, so its frame can be moved by 5 along X at once. The move is in the
  // frame only; the box's own geometry is unchanged.
  entities.Add(qvtest::BRepEntity(Box(1, 1, 1)))->GetFrame().Translate(5, 0, 0);
  const std::string step = folder.Native("e.step"), iges = folder.Native("e.iges");
  CImportExport::SaveSTEP(CString(step.c_str()), entities.list);
  CImportExport::SaveIGES(CString(iges.c_str()), entities.list);
  EXPECT_EQ(qvtest::OcctFaceCount(step), 6);
  EXPECT_EQ(qvtest::OcctFaceCount(iges), 6);
  // A face count cannot show a lost placement, so the STEP file is read once more for its
  // position.
  STEPControl_Reader reader;
  ASSERT_EQ(reader.ReadFile(step.c_str()), IFSelect_RetDone);
  reader.TransferRoots();
  Bnd_Box box;
  BRepBndLib::Add(reader.OneShape(), box);
  // The tolerance of 1e-6 leaves room for the small gap that BRepBndLib adds to the box from the
  // shape's own tolerances.
  EXPECT_NEAR(box.CornerMin().X(), 5.0, 1e-6);
}

TEST(CImportExport_Build, SequenceFromTheShapesAContextDisplays) {
  qvtest::Viewer viewer;
  Handle(Quantity_HArray1OfColor) colors;
  Handle(TColStd_HArray1OfReal) transparencies;
  // With nothing displayed the result is null and the colour handle stays null, so callers must
  // test the sequence before using the arrays.
  EXPECT_TRUE(CImportExportTestAccess::BuildSequenceFromContext(viewer.context, colors, transparencies).IsNull());
  EXPECT_TRUE(colors.IsNull());

  Handle(AIS_Shape) box = new AIS_Shape(Box());
  box->SetColor(Quantity_Color(Quantity_NOC_RED));
  box->SetTransparency(0.25);
  // A displayed object that is not an AIS_Shape; it must not appear in the sequence.
  Handle(AIS_Trihedron) trihedron = new AIS_Trihedron(new Geom_Axis2Placement(gp::XOY()));
  viewer.context->Display(trihedron, false);
  viewer.context->Display(box, false);
  const Handle(TopTools_HSequenceOfShape) shapes =
      CImportExportTestAccess::BuildSequenceFromContext(viewer.context, colors, transparencies);
  ASSERT_FALSE(shapes.IsNull());
  ASSERT_EQ(shapes->Length(), 1);
  EXPECT_EQ(colors->Length(), 2);
  // IsSame requires the same underlying shape and the same location, so the displayed shape itself
  // is handed on.
  EXPECT_TRUE(shapes->Value(1).IsSame(box->Shape()));
  EXPECT_TRUE(colors->Value(1).IsEqual(Quantity_Color(Quantity_NOC_RED)));
  EXPECT_DOUBLE_EQ(transparencies->Value(1), 0.25);
  // Empties the context before the viewer goes out of scope; false skips the redraw, as in the
  // Display calls above.
  viewer.context->RemoveAll(false);
}

TEST(CImportExport_Build, FacetedOnlyWithPlanesAndLines) {
  struct Case {
    const char* name;
    Handle(TopTools_HSequenceOfShape) shapes;
    bool faceted;
  };
  // An empty sequence counts as faceted because nothing in it contradicts that. In the last case
  // the box passes and the cylinder still turns the answer to false, so the check must not stop at
  // the first shape.
  const Case cases[] = {
      {"empty", new TopTools_HSequenceOfShape, true},
      {"box", Sequence({Box()}), true},
      {"two boxes", Sequence({Box(), BoxAt(gp_Pnt(20, 0, 0), 2)}), true},
      {"square wire", Sequence({Square()}), true},
      {"cylinder", Sequence({Cylinder()}), false},
      {"box then cylinder", Sequence({Box(), Cylinder()}), false},
  };
  // EXPECT lets the remaining cases run after a failure, and the streamed name tells which one
  // failed.
  for (const Case& c : cases) EXPECT_EQ(CImportExportTestAccess::CheckFacetedBrep(c.shapes), c.faceted) << c.name;
}

}  // namespace
