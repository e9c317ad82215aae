/*
 * One macro list feeds two expansions, so names and identifiers cannot drift apart. The first
 * expansion turns each entry into a declared interface with a typed identifier constant; the
 * second turns the same entry into a row of a constant table, which code can walk when it has only
 * a GUID or a name at run time. The order matters: the list must be defined before either
 * expansion, and the constants must exist before the table reads them. An interface is therefore
 * added with a single new entry, and both results follow from it.
 */
#pragma once
// Interface identifiers of the module's own interfaces, in one place so that no value is bound to
// two names. Each entry X(Name, text) declares the interface `Name` and defines its identifier
// `IID_Name`, of type Iid<Name>, which IidOf<Name>() gives (QV_INTERFACE_IID); the same list gives
// the table kModuleIdentifiers for lookups and checks. An interface is declared in its own header
// under interfaces/, with its stub base beside it.
//
// Identifiers of the host and platform layers are defined by those layers, not here:
//   com:      IID_IUnknown, IID_ImplPointer                                  (platform/com/Guid.h)
//   basis:    IID_IDictionary_QV, IID_IObject_QV, IID_IArrayDouble_QV, IID_IArrayInt_QV,
//             IID_IArrayBool_QV, IID_ISetR1_QV, IID_IModuleInterface
//   linalg:   IID_IPointArray_QV, IID_IMatrix_QV, the frame identifiers IID_IFrame_QV,
//             IID_IFrame_QV2, IID_IFrame, IID_IFrame_QV4, IID_IFrame_QV5
//   planar:   IID_IFrame2d_QV, IID_I2DPointArray_QV, IID_IAppearance_QV
//   model:    IID_IEntity_QV, IID_IEntity, IID_IModel_QV
//   modelext: IID_IEntityEx1, IID_IEntityEx2
//
// IGpSphereCompanion is our name for the identifier that gp_SphereOI passes on to a new
// gp_ObjectOrientedOI, which does not answer it. The IObjectOriented part (gp_ObjectOrientedOI,
// gp_TrsfOI) and the IRV_IMetricsBasic part (gp_LinOI) are answered for no identifier and have none.
#include "platform/com/Guid.h"

// The list takes the name of another macro as X and applies it to every entry. There are no
// separators between entries, so X has to supply its own semicolon or comma. Every line but the
// last must end in a backslash, and appending an entry means adding one to the line that was last.
// A // comment inside the list would swallow all entries after it, because lines are joined before
// comments are removed. Each text is a braced GUID of 38 characters. Clients are built against
// these values, so changing one makes their QueryInterface calls ask for an identifier the module
// no longer knows.
#define QV_MODULE_IDENTIFIERS(X)                                              \
  X(IBezierSurface_QV, "{80988C88-2522-4EEA-93BA-3AAAC0680A3B}")              \
  X(IBRepBuilder_QV, "{0F2EFBD8-E0A3-4809-BE19-3580DE7D5DF7}")                \
  X(IBRepBuilderEx_QV, "{30C409D5-F69E-47D7-B472-033983B1CFA0}")              \
  X(IBRepChamfer_QV, "{EA645687-43F6-416E-BDD4-EFFD3A03FBFF}")                \
  X(IBRepCompositeSolid_QV, "{533070DB-C4CE-46E5-ACAD-4B7AC91AB43F}")         \
  X(IBRepCompound_QV, "{94AF27F8-A6B7-4C46-8836-D46E49E65D5E}")               \
  X(IBRepDraftAngle_QV, "{C3FA01E9-276E-47F3-BC8F-82356982087A}")             \
  X(IBRepEdge_QV, "{9A6861BB-BDF8-46F9-A030-914172F93606}")                   \
  X(IBRepFace_QV, "{1CCDEE6A-9373-4289-8968-4DA45290924C}")                   \
  X(IBRepFeaturePrism_QV, "{3AAE97DB-D55B-4210-939E-C7649E8D277D}")           \
  X(IBRepFillet_QV, "{EB8AF875-00C0-4A46-A430-0D5A5975AEBC}")                 \
  X(IBRepGeometry_QV, "{5A394BB0-8520-46BE-A1DA-7A07041FBCDE}")               \
  X(IBRepShape_QV, "{4E73A56C-009A-4E33-BF51-3404826FA61B}")                  \
  X(IBRepShell_QV, "{1560A524-FDA1-49DD-AFCB-78BC454B98F7}")                  \
  X(IBRepSolid_QV, "{F89D2950-53A1-4A49-BA96-753E7D48FE77}")                  \
  X(IBRepVertex_QV, "{7CE667BA-895D-4911-8F01-A8DC33A8C841}")                 \
  X(IBRepWire_QV, "{583C0D34-55AB-4383-AB41-76BFD0E79A1F}")                   \
  X(IBSplineCurve2d_QV, "{345BED64-9F1B-4CE7-AF2C-9D46BF388921}")             \
  X(IBSplineCurve_QV, "{738DB013-4BA9-4501-9BB5-2CF64ABBFC41}")               \
  X(IBSplineCurveInterpolator_QV, "{0E935047-4961-4ED1-9A78-B57FCB2CCDB0}")   \
  X(IBSplineSurface_QV, "{9A2CDB0F-6527-48F1-BC9C-5CA68B7FB1E3}")             \
  X(ICircle2d_QV, "{A14F8FC3-37E5-4EE3-8671-5FC902E1DACF}")                   \
  X(ICircle_QV, "{06A76568-E008-4075-863D-3F2F3FCE39BD}")                     \
  X(ICone_QV, "{84CA7C63-3BD2-4603-8486-96FF24BA44DA}")                       \
  X(ICurve2d_QV, "{4F8D9B7D-1A58-4DC0-B994-35F2022B815A}")                    \
  X(ICurve_QV, "{B15AE83E-8EE8-4876-9DCB-6D58F314505F}")                      \
  X(ICurveArray_QV, "{0AF5B1FA-A1F1-46E9-B82E-FAB8ECD176FC}")                 \
  X(ICylinder_QV, "{89881CAF-DCB2-4B5B-9ED6-1981F55DFF22}")                   \
  X(ICylindricalSurface_QV, "{9A37797C-0828-4725-AF5C-F70D29B20483}")         \
  X(IEllipse_QV, "{56BE06FA-C68D-4357-B0FA-FB7602309917}")                    \
  X(IEngrave_QV, "{024DB0EF-CE5A-4C77-9967-24EDBADBB361}")                    \
  X(IGeometricObject2d_QV, "{84E4EC17-66E7-4A48-A0CB-BD3A05A15ED8}")          \
  X(IGeometricObject_QV, "{C255EB59-9D9C-4FE8-B1FA-92884DAA7DF8}")            \
  X(IGpSphereCompanion, "{5D6F3BDD-1D74-4795-ADA1-B46EEE1C29A4}")             \
  X(ILine2d_QV, "{39D1DB89-CBE7-48A3-B79B-62C8C77F9669}")                     \
  X(ILine_QV, "{A4054E29-5A6B-4515-A46D-0CB38276FBE7}")                       \
  X(IObject_TW, "{27AECDF5-2BCD-4E5A-B732-DA832B6F1209}")                     \
  X(IObjectOriented_QV, "{455071BB-A960-48BA-A0B4-A90A066B27AE}")             \
  X(IPartialBezierProps_QV, "{A8FD632F-49E1-48A9-8566-A1BE27CF2CFB}")         \
  X(IPartialSplineProps_QV, "{DBEF1811-E1C3-4C60-83E0-5D80E695C20A}")         \
  X(IPlane_QV, "{47316CFA-EFCD-4D16-9466-5581F2693F07}")                      \
  X(IPointMatrix_QV, "{4B02AA11-BBA4-499D-AB22-CC379ADEF18C}")                \
  X(IPolygon3D_QV, "{A036159F-398F-49F4-81E2-1728DBA3EC84}")                  \
  X(IRectangularTrimmedSurface_QV, "{AA99D072-95B4-407E-A80F-7B5D01E65AC0}")  \
  X(IRV_AIS_InteractiveObject, "{2660BEE0-C32F-498C-9532-DEE6D4855073}")      \
  X(IRV_BRep_Builder, "{A7CC6995-49C9-4AEA-9EAB-F92CADB5B264}")               \
  X(IRV_BRep_Tool, "{9BE3DB32-443F-4E60-AFC0-A9AEAAEA9977}")                  \
  X(IRV_BRepBuilderAPI_MakeEdge, "{B340360A-C5FF-4945-82F5-92A7F9B22318}")    \
  X(IRV_BRepBuilderAPI_MakeFace, "{AD9BC36A-9E70-44C6-9339-AC6E529FA319}")    \
  X(IRV_BRepBuilderAPI_MakePolygon, "{2B870910-533F-415A-964C-8E6C0BD0FA44}") \
  X(IRV_BRepBuilderAPI_MakeWire, "{75F1D4C1-5ED3-42D9-9A04-EE543E03817A}")    \
  X(IRV_BRepExtrema_DistShapeShape, "{7F3662A8-362E-4A5D-A08C-91810C6A0638}") \
  X(IRV_BRepGProp_Face, "{0C0F7FBE-FB5B-470E-85AA-9C76B8FC29CC}")             \
  X(IRV_BRepOffsetAPI_ThruSections, "{9305087F-146E-4AAD-B9C7-1AC3F115409F}") \
  X(IRV_BRepPrimAPI, "{0DA699B2-323B-4FF4-B677-08FA21943C2E}")                \
  X(IRV_BRepPrimAPI_MakePrism, "{87811035-A3B8-4057-B3DF-DA5D3B8468DD}")      \
  X(IRV_Geom2d_Circle, "{8C7954F1-783E-47E5-9E22-1148A607EEFC}")              \
  X(IRV_Geom2d_Conic, "{D8526C00-CD02-47BC-AA5F-2E0FF767BF06}")               \
  X(IRV_Geom2d_Curve, "{2B1C950D-A1AE-441E-AC3D-7BEC03B3F6A3}")               \
  X(IRV_Geom2d_Geometry, "{F0C3A686-68A2-49FE-9702-BBEBC5B34CD1}")            \
  X(IRV_Geom2d_Line, "{4FE698EA-DF25-41C7-B5FA-1A06815D285A}")                \
  X(IRV_Geom_BSplineCurve, "{8CD4D0AF-5385-44AC-B358-A4B4311B6664}")          \
  X(IRV_Geom_BSplineSurface, "{E9C8466C-2A6E-4425-A30B-315D7DDCC4C5}")        \
  X(IRV_Geom_Circle, "{DE7D9CDD-84A5-43B4-9126-3B7BD3A1063F}")                \
  X(IRV_Geom_Curve, "{A39746F3-435E-4994-B346-B7B3BDD20295}")                 \
  X(IRV_Geom_CylindricalSurface, "{7204C506-F3BE-4668-AF27-A0F4AF950E5D}")    \
  X(IRV_Geom_ElementarySurface, "{22D42713-1E0C-4929-8FB7-B3AFEA865444}")     \
  X(IRV_Geom_Geometry, "{8F5C775C-3730-4FB7-BE1E-F3D58B9F5917}")              \
  X(IRV_Geom_Line, "{B2239E42-542F-458E-A8DB-2114A0651259}")                  \
  X(IRV_Geom_Plane, "{3A195FD7-0FC4-4301-BC4C-01EAEEDE5C03}")                 \
  X(IRV_Geom_Surface, "{43ED6219-56B1-4A9C-9E24-32441C827500}")               \
  X(IRV_GeomAPI_Interpolate, "{6D247F41-5D88-43FD-86BA-C02398550FE5}")        \
  X(IRV_GeomAPI_PointsToBSpline, "{1C44A8D8-8D3D-4A6D-B0F1-530A263F0A4C}")    \
  X(IRV_gp_Ax1, "{A6A5114B-494A-4A93-B55B-D6DFB4B064D7}")                     \
  X(IRV_gp_Ax2, "{3813FA29-7F44-4BB1-BE0B-2F5736DF4267}")                     \
  X(IRV_gp_Ax22d, "{4A6F4B21-43FC-48FE-93B3-D9B3C4875BA8}")                   \
  X(IRV_gp_Ax2d, "{2870B5A0-F1B8-4AE6-9AD6-F3CA3EB55590}")                    \
  X(IRV_gp_Ax3, "{3B96634C-1004-4FD3-8640-AF0852A9CA77}")                     \
  X(IRV_gp_Circ, "{E10F3D33-92D4-4106-B657-8EE03CF795DD}")                    \
  X(IRV_gp_Circ2d, "{A4AC8C49-DD99-4A62-896F-241E6F645CB3}")                  \
  X(IRV_gp_Cone, "{E1D64C16-6216-4ECC-B111-F112DBB986E8}")                    \
  X(IRV_gp_Cylinder, "{188D2FAB-8451-45AB-BF50-5A9A7206AE69}")                \
  X(IRV_gp_GTrsf2d, "{80BAC60A-F212-4C15-A30C-B635244E81CC}")                 \
  X(IRV_gp_Lin, "{F5EDE138-6839-4C44-BF85-595C868343B4}")                     \
  X(IRV_gp_Lin2d, "{A2F96014-393F-409A-A92A-D03C798E453B}")                   \
  X(IRV_gp_Mat2d, "{8530821E-3660-44E5-A674-CBAC16E3562F}")                   \
  X(IRV_gp_Object, "{ACE2A362-2343-452E-A9B1-597AAD89AEDC}")                  \
  X(IRV_gp_Pln, "{1921E6DA-1C72-47C4-A932-1A2301A84F7E}")                     \
  X(IRV_gp_Quaternion, "{36732E20-BAF2-46FB-941E-3F02A6D512E1}")              \
  X(IRV_gp_Sphere, "{64F42A6D-30C1-4AB3-8101-0957C2239224}")                  \
  X(IRV_gp_Torus, "{D15EC4A8-FEDB-45D6-B786-9CEEA6469F60}")                   \
  X(IRV_gp_Transformation, "{28EE66B4-26B3-4A28-93CA-7B1F6DC85CC9}")          \
  X(IRV_gp_Trsf, "{9A32F7F0-D76D-4F77-9E27-9D4DEFB55745}")                    \
  X(IRV_gp_Trsf2d, "{00AEE18E-19E7-4E22-B673-1B56F7C57FCC}")                  \
  X(IRV_JetBivar, "{18562717-ECF6-4765-BE35-2C53CBD9609B}")                   \
  X(IRV_JetUnivar, "{05EC5404-9D05-4278-88D0-6DFD6385A11E}")                  \
  X(IRV_Model, "{261860EF-912E-4F9A-9A0D-9E6C417725C5}")                      \
  X(IRV_Poly_Polygon2D, "{1AF9AEB7-C312-4F22-AABF-30A0A08797B5}")             \
  X(IRV_Poly_Polygon3D, "{D3B351DE-C05E-43AB-B4E9-0DAB0D171028}")             \
  X(IRV_Standard_Object, "{E893F754-1DBD-41B4-AFC0-53D859BED941}")            \
  X(IRV_TColgp_Array1OfPnt, "{C472C188-3CFC-4D85-89C0-99C33F9F8566}")         \
  X(IRV_TColgp_Array1OfPnt2d, "{EA90C8EA-5097-4551-8431-A4D3B1BF5139}")       \
  X(IRV_TColgp_Array1OfVec, "{21C950AC-B796-423F-B2FB-7551DC8C5815}")         \
  X(IRV_TColgp_Array2OfPnt, "{A9CCB766-A422-4019-92BD-F1351A704213}")         \
  X(IRV_TColStd_Array1, "{D7E48CA5-486E-4BA0-B053-F59A2A32E453}")             \
  X(IRV_TColStd_Array1OfBoolean, "{C910C260-8EC5-4279-A340-86902166437C}")    \
  X(IRV_TColStd_Array1OfInteger, "{C1A3CFF1-8869-4F07-96FD-523B83925961}")    \
  X(IRV_TColStd_Array1OfReal, "{D89F0E73-1152-4C0D-96E7-59450597C7B9}")       \
  X(IRV_TColStd_Array2, "{4474368B-16A9-4643-8B1A-33233248E44C}")             \
  X(IRV_TColStd_Array2OfReal, "{7686D11B-77D7-4AB6-B625-A4DB5DA3FE2F}")       \
  X(IRV_TopExp_Explorer, "{A13EBB7A-88FF-41C2-B0B1-A570086B5672}")            \
  X(IRV_TopoDS_Builder, "{994FFFC5-59E6-4357-9A06-9A6979D41A33}")             \
  X(IRV_TopoDS_Compound, "{B28A211E-78A8-42CB-BD7A-71B1F02C2B2B}")            \
  X(IRV_TopoDS_CompSolid, "{A0041557-959E-4BF2-A415-C6C28B080B64}")           \
  X(IRV_TopoDS_Edge, "{952A65A6-029B-48B5-808F-B9158D76E0A7}")                \
  X(IRV_TopoDS_Face, "{515E3E53-43C1-441A-A45F-7F1C304540BE}")                \
  X(IRV_TopoDS_Shape, "{2DCEF9A6-1347-4AA9-BAEF-D114E1DCA9B9}")               \
  X(IRV_TopoDS_Shell, "{24F085A2-C713-4D78-B437-7821CCC66BC1}")               \
  X(IRV_TopoDS_Solid, "{BAACFC30-7B01-41D3-A812-F96B5307D41F}")               \
  X(IRV_TopoDS_Vertex, "{0EF8D0D4-2911-4C78-8E83-9194A34FDFEA}")              \
  X(IRV_TopoDS_Wire, "{FC2DC0FB-4ADD-4DAE-B653-DE1CB372CFBD}")                \
  X(IRV_TopTools_Array1OfShape, "{A860B1FE-F826-4D76-9659-AD6DEB1A1FA9}")     \
  X(IShapeArray_QV, "{998B321C-E52D-49FF-9D71-36C3FF3F03C0}")                 \
  X(ISphere_QV, "{4CC0EFE3-5BAE-4744-A3A5-6A05DA4894B1}")                     \
  X(IStdShape, "{B43E05CD-8C3F-4D11-B75A-217522CBE50B}")                      \
  X(IStdShape_QV, "{976ABD82-B2BC-400D-BBF5-5785FD6A115A}")                   \
  X(IStdShapeRef_QV, "{9D8CE87E-712D-462C-9D15-528F472799D5}")                \
  X(ISurfaceOfRevolution_QV, "{B5857A50-003C-4B0B-8062-1C3A0C312614}")        \
  X(ITechnology_QV, "{F1564E20-A417-45A2-B47F-2F3B655F99FB}")                 \
  X(ITextSection_TW, "{371A43E1-5966-430D-ADB7-1AE87C994261}")                \
  X(ITorus_QV, "{51E54228-5F28-4611-86BC-09EF44A0B29F}")                      \
  X(IUVSurface_QV, "{43F30623-6F90-463C-8297-4A4A8F33C71B}")                  \
  X(IWireArrayToSurfaceBuilder_QV, "{36B3C24F-16D3-492E-A3CF-1648DEB50254}")

// This expansion has to stand at namespace scope and ahead of the table, which refers to the IID_
// constants it creates. For the first entry it yields the declaration of IBezierSurface_QV and the
// constant IID_IBezierSurface_QV. The interfaces are only declared at this point; headers such as
// the one for IUVSurface_QV include this one and then complete the type. A misspelt entry can
// therefore compile here as a declaration of some other interface, and the mistake shows only
// where the real name is used. The whole list expands on this one line, so a compiler error in any
// entry is reported here.
QV_MODULE_IDENTIFIERS(QV_INTERFACE_IID)

struct ModuleIdentifier {
  // This points to a string literal made from the entry's name, so it lives as long as the program
  // and must not be freed. Compare it by content, not by address, since equal literals elsewhere
  // need not share storage. For the entry IStdShape the text is exactly "IStdShape", with the same
  // upper and lower case as in the list.
  const char* name;  // the interface name, without the IID_ prefix
  // The value is held as a plain GUID, without the interface type that the IID_ constant carries,
  // which lets identifiers of different interfaces share one array element type. A match needs all
  // 16 bytes equal. Interfaces with the same slots still have separate values: IStdShape_QV and
  // IStdShapeRef_QV are two rows, and a lookup with the identifier of one does not find the other.
  GUID iid;
};

// The # operator turns the name into a string and ## joins it to IID_, so the entry ITorus_QV
// becomes ModuleIdentifier{"ITorus_QV", IID_ITorus_QV} followed by a comma. That comma separates
// the rows, and the one left after the last row is allowed in a braced initializer. The text
// argument is accepted because the list passes two arguments, but it is not used: the GUID comes
// from the constant already defined, so the text is not parsed a second time here. The macro is
// needed for the next line only and is undefined right after it, while the list macro stays
// available to files that include this header.
#define QV_IID_ENTRY(name, text) ModuleIdentifier{#name, IID_##name},
// The array takes its length from the list, so no count needs updating when an entry is added.
// There is no terminating row; walk it with a range-based for or std::size. Because it is inline,
// all translation units share one object, where a plain constexpr array would give each its own
// copy. Being constexpr, it needs every IID_ constant to be usable at compile time, and it is
// ready before any dynamic initialisation runs. Identifiers defined by the host and platform
// layers, such as IID_IUnknown, have no row, so a failed lookup does not prove an identifier
// invalid.
inline constexpr ModuleIdentifier kModuleIdentifiers[] = {QV_MODULE_IDENTIFIERS(QV_IID_ENTRY)};
#undef QV_IID_ENTRY
