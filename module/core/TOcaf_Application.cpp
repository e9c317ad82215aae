/*
 * Supplies the OCCT run-time type definition and the defaulted bodies.
 */
#include "module/core/TOcaf_Application.h"

IMPLEMENT_STANDARD_RTTIEXT(TOcaf_Application, TDocStd_Application)

TOcaf_Application::TOcaf_Application() = default;

TOcaf_Application::~TOcaf_Application() = default;
