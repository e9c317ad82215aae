# qv_library(<name> SOURCES ... [DEPS ...]): a shared library of the project, symbols hidden
# unless marked QV_API; the repository root is the include root.
function(qv_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

# qv_test(<name> SOURCES ... [DEPS ...]): a GoogleTest executable registered with CTest.
function(qv_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(QV_OCCT_DATA_DIR)
    target_compile_definitions(${name} PRIVATE QV_OCCT_DATA_DIR="${QV_OCCT_DATA_DIR}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "CSF_OCCTResourcePath=${OpenCASCADE_INSTALL_PREFIX}/share/opencascade/resources")
endfunction()

# Sources of the module library, given relative to the calling folder.
function(qv_module_sources)
  foreach(f ${ARGN})
    set_property(GLOBAL APPEND PROPERTY QV_MODULE_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
endfunction()
# Project libraries the module links against.
function(qv_module_deps)
  set_property(GLOBAL APPEND PROPERTY QV_MODULE_DEPS ${ARGN})
endfunction()
