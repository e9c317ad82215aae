// The module's identifier registry together with the identifiers that the host and platform layers
// define: every value has one name and every name one value.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/basis/IArrayBool_QV.h"
#include "host/basis/IArrayDouble_QV.h"
#include "host/basis/IArrayInt_QV.h"
#include "host/basis/IDictionary_QV.h"
#include "host/basis/IObject_QV.h"
#include "host/basis/ISetR1_QV.h"
#include "host/basis/qv_ids.h"
#include "host/linalg/IFrame_QV.h"
#include "host/linalg/IMatrix_QV.h"
#include "host/linalg/IPointArray_QV.h"
#include "host/model/IEntity_QV.h"
#include "host/model/IModel_QV.h"
#include "host/modelext/EntityExIds.h"
#include "host/planar/I2DPointArray_QV.h"
#include "host/planar/IAppearance_QV.h"
#include "host/planar/IFrame2d_QV.h"
#include "interfaces/Identifiers.h"
#include "platform/com/Guid.h"

namespace {
// Compares the interface identifiers from three sources: a table of names and GUIDs parsed from
// text, the module's own kModuleIdentifiers, and the IID_ constants that the headers declare.
// AllIdentifiers joins the first two into one list. Two tests insert that list into a map, keyed
// by value or by name, and treat a refused insertion as a clash. A third matches the constants
// against the table by name, and the last ties IidOf to the constants. The tests change no shared
// state, so their order does not matter.
struct HostIdentifier {
  const char* name;
  GUID iid;
};

// Written out here rather than taken from the layers, so that each layer's constant is checked
// against the value it must have.
const HostIdentifier kHostIdentifiers[] = {
    {"IUnknown", ParseGuid("{00000000-0000-0000-C000-000000000046}")},
    {"ImplPointer", ParseGuid("{6A7F5542-C2BD-480D-97B1-B90F2129774F}")},
    {"IDictionary_QV", ParseGuid("{79B549FF-EEB0-4AFD-A84F-1CB4180189FE}")},
    {"IObject_QV", ParseGuid("{9E149CE4-CB18-4744-98B6-DE29072FD095}")},
    {"IArrayDouble_QV", ParseGuid("{E5956E91-189F-4554-9CDC-AF2DEB9F4741}")},
    {"IArrayInt_QV", ParseGuid("{9CC4828A-4166-4403-81E6-E661EA38BED0}")},
    {"IArrayBool_QV", ParseGuid("{14A3C904-6286-4CE1-A9A8-829E8AB3D481}")},
    {"ISetR1_QV", ParseGuid("{05BA8D60-DA8E-4275-8AF8-09AC7CA329CD}")},
    {"IModuleInterface", ParseGuid("{2AD64E57-8FD9-4C76-A305-2AD75FDFF229}")},
    {"IPointArray_QV", ParseGuid("{B0C851E5-7AD9-49E7-A3AB-97C07640C3C1}")},
    {"IMatrix_QV", ParseGuid("{7C96CD23-D282-4DAD-9BB3-047DA26C5C2E}")},
    {"IFrame_QV", ParseGuid("{6F68B1A2-69F9-4E3E-B8BC-7D3E17E9CC2B}")},
    {"IFrame_QV2", ParseGuid("{D0C32852-3B88-4E15-AF33-5429023CBF8C}")},
    {"IFrame", ParseGuid("{862940CE-1F49-4F79-A82B-B532A80F864B}")},
    {"IFrame_QV4", ParseGuid("{4EBFBEF0-E222-4B74-BE72-26A148BD8190}")},
    {"IFrame_QV5", ParseGuid("{4D1F2EA2-897D-4C9C-8375-DD9046D300E4}")},
    {"IFrame2d_QV", ParseGuid("{B49F519D-B6E9-4742-8B4D-29BA767E48DC}")},
    {"I2DPointArray_QV", ParseGuid("{EAE198E4-3EA0-4B95-B830-B37081C41BC1}")},
    {"IAppearance_QV", ParseGuid("{4C545453-C7FE-4C59-9469-ECC6C81BF6BF}")},
    {"IEntity_QV", ParseGuid("{9D12AAAE-48C2-454D-9B05-DD987D68D87D}")},
    {"IEntity", ParseGuid("{A66D0B80-9A5A-4FCE-835F-F3E0619DE947}")},
    {"IEntityEx1", ParseGuid("{A68E9F33-554D-4561-B829-CF45BA34456C}")},
    {"IEntityEx2", ParseGuid("{0210EA1B-5503-4DC9-8EB0-12A40B853492}")},
    {"IModel_QV", ParseGuid("{9F53224C-1A78-4591-A502-B68B4FD7FB74}")},
};

// Builds a new vector on each call, host entries first. Duplicates are kept, because the two
// uniqueness tests can report only what reaches them.
std::vector<HostIdentifier> AllIdentifiers() {
  std::vector<HostIdentifier> all(std::begin(kHostIdentifiers), std::end(kHostIdentifiers));
  // Copying both kinds of entry into one type lets a clash between a module and a host identifier
  // show up like a clash within one table.
  for (const ModuleIdentifier& m : kModuleIdentifiers) all.push_back({m.name, m.iid});
  return all;
}
}  // namespace

TEST(Identifiers, NoValueIsBoundToTwoNames) {
  std::map<GUID, std::string> byValue;
  // The returned vector lives until the loop ends, so the references into it stay valid.
  for (const HostIdentifier& id : AllIdentifiers()) {
    // emplace leaves an existing entry alone, so on a clash `it` is the earlier one. If IFrame had
    // the value of IFrame_QV, the message would name IFrame_QV first, then IFrame.
    auto [it, fresh] = byValue.emplace(id.iid, id.name);
    EXPECT_TRUE(fresh) << ToString(id.iid) << " is both " << it->second << " and " << id.name;
  }
}

TEST(Identifiers, NoNameIsBoundToTwoValues) {
  std::map<std::string, GUID> byName;
  for (const HostIdentifier& id : AllIdentifiers()) {
    // The key is a std::string, so names are compared by their text and not by pointer. A name
    // listed twice fails even when both values agree.
    auto [it, fresh] = byName.emplace(id.name, id.iid);
    EXPECT_TRUE(fresh) << id.name << " is both " << ToString(it->second) << " and " << ToString(id.iid);
  }
}

TEST(Identifiers, EveryLayerConstantHasItsValue) {
  const std::map<std::string, GUID> defined = {
      {"IUnknown", IID_IUnknown},
      {"ImplPointer", IID_ImplPointer},
      {"IDictionary_QV", IID_IDictionary_QV},
      {"IObject_QV", IID_IObject_QV},
      {"IArrayDouble_QV", IID_IArrayDouble_QV},
      {"IArrayInt_QV", IID_IArrayInt_QV},
      {"IArrayBool_QV", IID_IArrayBool_QV},
      {"ISetR1_QV", IID_ISetR1_QV},
      {"IModuleInterface", IID_IModuleInterface},
      {"IPointArray_QV", IID_IPointArray_QV},
      {"IMatrix_QV", IID_IMatrix_QV},
      {"IFrame_QV", IID_IFrame_QV},
      {"IFrame_QV2", IID_IFrame_QV2},
      {"IFrame", IID_IFrame},
      {"IFrame_QV4", IID_IFrame_QV4},
      {"IFrame_QV5", IID_IFrame_QV5},
      {"IFrame2d_QV", IID_IFrame2d_QV},
      {"I2DPointArray_QV", IID_I2DPointArray_QV},
      {"IAppearance_QV", IID_IAppearance_QV},
      {"IEntity_QV", IID_IEntity_QV},
      {"IEntity", IID_IEntity},
      {"IEntityEx1", IID_IEntityEx1},
      {"IEntityEx2", IID_IEntityEx2},
      {"IModel_QV", IID_IModel_QV},
  };
  // The loop below walks only the table and would miss an extra constant in the map. Equal sizes,
  // 24 each, close that gap. A name repeated in the map's braces is dropped silently and makes the
  // sizes differ.
  ASSERT_EQ(defined.size(), std::size(kHostIdentifiers));
  for (const HostIdentifier& id : kHostIdentifiers) {
    auto it = defined.find(id.name);
    // Must stop the test rather than continue, since the next line dereferences `it`.
    ASSERT_NE(it, defined.end()) << id.name << " has no constant in its layer";
    EXPECT_EQ(it->second, id.iid) << id.name;
  }
}

TEST(Identifiers, ATypedIdentifierIsTheOneItsInterfaceNames) {
  // Addresses are compared, so IidOf has to return a reference to the constant itself; an equal
  // copy would fail.
  EXPECT_EQ(&IidOf<IUnknown>(), &IID_IUnknown);
  EXPECT_EQ(&IidOf<IFrame_QV>(), &IID_IFrame_QV);
  EXPECT_EQ(&IidOf<IRV_TopoDS_Shape>(), &IID_IRV_TopoDS_Shape);
  EXPECT_EQ(&IidOf<IEntity_QV>(), &IID_IEntity_QV);
}
