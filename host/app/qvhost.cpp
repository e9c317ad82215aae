// The host application: loads a CAD file and reports what the module makes of it.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include <Standard_Failure.hxx>

#include "host/app/ShapeReport.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
    std::fprintf(stderr, "usage: %s [file.brep|file.step]\n", argv[0]);
    return 2;
  }
  const std::string path = argc == 2 ? argv[1] : std::string(QV_DEFAULT_SAMPLE);
  try {
    QV::ShapeReport::FromFile(path).Print(std::cout);
    return 0;
  } catch (const Standard_Failure& e) {
    std::cerr << "qvhost: OCCT error " << e.DynamicType()->Name() << ": " << e.GetMessageString() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "qvhost: " << e.what() << "\n";
  }
  return 1;
}
