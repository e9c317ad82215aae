// The host application: loads a CAD file through the module and reports the model it makes.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Standard_Failure.hxx>

#include "host/app/ModuleReport.h"
#include "platform/win/base/DebugOutput.h"

namespace {

#ifdef QV_SAMPLE_ASSEMBLY
const char* const kSample = QV_SAMPLE_ASSEMBLY;
#else
const char* const kSample = QV_DEFAULT_SAMPLE;
#endif

// One line: messages of OCCT and of the standard library may span several.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  bool json = false;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--json" && !json) {
      json = true;
    } else if (arg.empty() || arg[0] == '-' || !path.empty()) {
      std::fprintf(stderr, "usage: %s [--json] [file.brep|file.iges|file.step]\n", argv[0]);
      return 2;
    } else {
      path = arg;
    }
  }
  if (path.empty()) path = kSample;
  // The report is the application's whole output: OCCT's own messages and the module's debugger
  // lines (which a debugger, not the console, receives) are not shown.
  Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
  QV::SetDebugOutputSink([](const char*) {});
  try {
    const QV::ModuleReport report = QV::ModuleReport::Load(path);
    if (json)
      report.PrintJson(std::cout);
    else
      report.PrintText(std::cout);
    return 0;
  } catch (const Standard_Failure& e) {
    std::cerr << "qvhost: OCCT error " << e.DynamicType()->Name() << ": " << OneLine(e.GetMessageString()) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "qvhost: " << OneLine(e.what()) << "\n";
  }
  return 1;
}
