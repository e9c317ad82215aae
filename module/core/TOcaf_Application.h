#pragma once
// The module's OCAF application: OCCT's TDocStd_Application under a run-time type of its own,
// "TOcaf_Application". Whoever makes one adds the XML and standard storage formats to it
// (XmlDrivers::DefineFormat, StdDrivers::DefineFormat).
#include <Standard_Type.hxx>
#include <TDocStd_Application.hxx>

#include "platform/com/Export.h"

class QV_API TOcaf_Application : public TDocStd_Application {
  DEFINE_STANDARD_RTTIEXT(TOcaf_Application, TDocStd_Application)
 public:
  TOcaf_Application();
  ~TOcaf_Application() override;
};

DEFINE_STANDARD_HANDLE(TOcaf_Application, TDocStd_Application)
