// The VRML writer of the plain writers.
#include <cstddef>
#include <fstream>
#include <string>

#include <NCollection_IncAllocator.hxx>
#include <Quantity_Color.hxx>
#include <TopExp_Explorer.hxx>
#include <VrmlData_Appearance.hxx>
#include <VrmlData_Group.hxx>
#include <VrmlData_Material.hxx>
#include <VrmlData_Scene.hxx>
#include <VrmlData_ShapeConvert.hxx>
#include <VrmlData_ShapeNode.hxx>

#include "module/exchange/CImportExport.h"
#include "module/exchange/CImportExportShared.h"
#include "module/exchange/FileReplace.h"

using QV::WriteReplacing;
using QV::exchange::Target;
using QV::exchange::WarnEmpty;

namespace {

// OCCT's VRML scene takes its names and node lists from one incremental allocator, which places
// each block right after the previous one whatever its size: a list node after an odd-sized name
// is misaligned, and reading it is undefined. This allocator rounds every size up so that each
// block stays aligned.
class AlignedIncAllocator : public NCollection_IncAllocator {
 public:
  void* Allocate(const size_t size) override { return NCollection_IncAllocator::Allocate(Rounded(size)); }
  void* AllocateOptimal(const size_t size) override { return NCollection_IncAllocator::AllocateOptimal(Rounded(size)); }

 private:
  static size_t Rounded(size_t size) { return (size + kAlign - 1) & ~(kAlign - 1); }
  static constexpr size_t kAlign = alignof(std::max_align_t);
};

}  // namespace

bool CImportExport::SaveVRML(const Standard_CString& path, const Handle(TopTools_HSequenceOfShape) & shapes,
                             const Handle(Quantity_HArray1OfColor) & colors,
                             const Handle(TColStd_HArray1OfReal) & transparencies, TCollection_AsciiString& report) {
  if (WarnEmpty(shapes)) return false;
  report += "The Object has been saved in the file ";
  report += Target(path).c_str();
  report += "\n with the names : ";

  VrmlData_Scene scene(new AlignedIncAllocator);
  VrmlData_ShapeConvert converter(scene, 1.0);
  bool result = true;
  int k = 1;
  for (int i = 1; i <= shapes->Length(); ++i) {
    const TopoDS_Shape& shape = shapes->Value(i);
    if (shape.IsNull()) {
      report += " Error : Invalid shape \n";
      result = false;
      continue;
    }
    const Quantity_Color color = colors.IsNull() ? Quantity_Color() : colors->Value(i);
    const double transparency = transparencies.IsNull() ? 0.0 : transparencies->Value(i);

    const TCollection_AsciiString name = TCollection_AsciiString("Shape") + k++;
    converter.AddShape(shape, name.ToCString());
    report += name;
    report += "\n";
    const bool hasFace = TopExp_Explorer(shape, TopAbs_FACE).More();
    converter.Convert(hasFace, !hasFace, 0.01, 0.3490658503988659);

    // One key per nearest named colour and transparency. The material and its appearance share
    // the key, and the scene renames the second node added under a taken name, so the look-up
    // finds the material, never the appearance: every shape gets its own material.
    TCollection_AsciiString key(Quantity_Color::StringName(color.Name()));
    key += transparency;
    Handle(VrmlData_Appearance) appearance = Handle(VrmlData_Appearance)::DownCast(scene.FindNode(key.ToCString()));
    if (appearance.IsNull()) {
      Handle(VrmlData_Material) material = new VrmlData_Material(scene, key.ToCString(), 0.2, 0.2, transparency);
      material->SetDiffuseColor(color);
      material->SetEmissiveColor(color);
      material->SetSpecularColor(color);
      scene.AddNode(material, false);
      appearance = new VrmlData_Appearance(scene, key.ToCString());
      appearance->SetMaterial(material);
      scene.AddNode(appearance, false);
    }

    const Handle(VrmlData_Group) group = Handle(VrmlData_Group)::DownCast(scene.FindNode(name.ToCString()));
    if (group.IsNull()) continue;
    for (VrmlData_ListOfNode::Iterator it = group->NodeIterator(); it.More(); it.Next()) {
      const Handle(VrmlData_Node)& child = it.Value();
      if (child->DynamicType() == STANDARD_TYPE(VrmlData_ShapeNode)) {
        Handle(VrmlData_ShapeNode)::DownCast(child)->SetAppearance(appearance);
      } else if (child->IsKind(STANDARD_TYPE(VrmlData_Group))) {
        const Handle(VrmlData_Group) inner = Handle(VrmlData_Group)::DownCast(child);
        for (VrmlData_ListOfNode::Iterator jt = inner->NodeIterator(); jt.More(); jt.Next())
          if (jt.Value()->DynamicType() == STANDARD_TYPE(VrmlData_ShapeNode))
            Handle(VrmlData_ShapeNode)::DownCast(jt.Value())->SetAppearance(appearance);
      }
    }
  }

  WriteReplacing(Target(path), [&](const std::string& file) {
    std::ofstream out(file);
    if (!out.is_open()) return false;
    out << scene;
    out.close();
    return !out.fail();
  });
  return result;
}
