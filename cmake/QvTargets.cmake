# qv_add_folders(<folder>...): adds each folder of the calling one, in the order given. A listed
# folder that does not exist is an error, not a silent skip.
function(qv_add_folders)
  foreach(d ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${d} is listed but has no CMakeLists.txt")
    endif()
    add_subdirectory(${d})
  endforeach()
endfunction()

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

# --- The module library ------------------------------------------------------------------------
#
# The module is one shared library built from layers. Each layer is an object library made of the
# sources its folders name with qv_module_sources, and it may use only the layers declared before
# it. Every layer but the last is also linked on its own, together with the layers below it, into
# a check library with --no-undefined: a call from a layer into a later one is an undefined symbol
# there, and the build fails (in the builds without sanitizers). The module library itself is
# linked with --no-undefined too.

# Sources of the current layer, given relative to the calling folder.
function(qv_module_sources)
  foreach(f ${ARGN})
    set_property(GLOBAL APPEND PROPERTY QV_LAYER_SOURCES_${QV_LAYER} ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
endfunction()

# Project libraries the current layer links against.
function(qv_module_deps)
  set_property(GLOBAL APPEND PROPERTY QV_LAYER_DEPS_${QV_LAYER} ${ARGN})
endfunction()

# OCCT headers that the wrappers include, precompiled once for the wrapper layers.
set(QV_WRAPPER_PCH <Standard_Handle.hxx> <Standard_Transient.hxx> <Standard_Failure.hxx> <gp_Pnt.hxx> <gp_Vec.hxx>
    <gp_Dir.hxx> <gp_Ax3.hxx> <Geom_Geometry.hxx> <Geom_Surface.hxx> <Geom_Curve.hxx> <TopoDS_Shape.hxx> <TopoDS.hxx>)

# qv_module_layer(<name> FOLDERS <folder>... [PCH]): declares the next layer, above those declared
# before. With PCH the layer compiles against the precompiled wrapper headers (QV_PCH).
function(qv_module_layer name)
  cmake_parse_arguments(A "PCH" "" "FOLDERS" ${ARGN})
  set(QV_LAYER ${name})
  foreach(f ${A_FOLDERS})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${f}/CMakeLists.txt)
      message(FATAL_ERROR "Layer ${name}: ${PROJECT_SOURCE_DIR}/${f} is listed but has no CMakeLists.txt")
    endif()
    add_subdirectory(${PROJECT_SOURCE_DIR}/${f} ${PROJECT_BINARY_DIR}/${f})
  endforeach()

  get_property(sources GLOBAL PROPERTY QV_LAYER_SOURCES_${name})
  get_property(deps GLOBAL PROPERTY QV_LAYER_DEPS_${name})
  get_property(below GLOBAL PROPERTY QV_LAYERS)
  set(target qv_layer_${name})
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_include_directories(${target} SYSTEM PUBLIC ${OpenCASCADE_INCLUDE_DIR})
  list(TRANSFORM below PREPEND qv_layer_ OUTPUT_VARIABLE below_targets)
  target_link_libraries(${target} PUBLIC ${below_targets} ${deps} ${OpenCASCADE_LIBRARIES})
  if(A_PCH AND QV_PCH)
    get_property(pch_from GLOBAL PROPERTY QV_PCH_TARGET)
    if(pch_from)
      target_precompile_headers(${target} REUSE_FROM ${pch_from})
    else()
      target_precompile_headers(${target} PRIVATE ${QV_WRAPPER_PCH})
      set_property(GLOBAL PROPERTY QV_PCH_TARGET ${target})
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY QV_LAYERS ${name})
endfunction()

# qv_module_library(<name>): the shared module library of every layer declared, and the check
# library of each layer below the last.
function(qv_module_library name)
  get_property(layers GLOBAL PROPERTY QV_LAYERS)
  set(objects)
  set(deps)
  list(LENGTH layers count)
  set(i 0)
  foreach(layer ${layers})
    math(EXPR i "${i} + 1")
    list(APPEND objects $<TARGET_OBJECTS:qv_layer_${layer}>)
    get_property(layer_deps GLOBAL PROPERTY QV_LAYER_DEPS_${layer})
    list(APPEND deps ${layer_deps})
    # The layer check runs in the plain builds only: under UndefinedBehaviorSanitizer every cast
    # to a class also names its type information, which a lower layer reaching a wrapper through
    # the registry would then need to link.
    if(i LESS count AND NOT QV_SANITIZE)
      add_library(qv_layer_${layer}_check SHARED ${objects})
      target_link_libraries(qv_layer_${layer}_check PRIVATE ${deps} ${OpenCASCADE_LIBRARIES})
      target_link_options(qv_layer_${layer}_check PRIVATE -Wl,--no-undefined)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES deps)
  add_library(${name} SHARED ${objects})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_include_directories(${name} SYSTEM PUBLIC ${OpenCASCADE_INCLUDE_DIR})
  target_link_libraries(${name} PUBLIC ${deps} ${OpenCASCADE_LIBRARIES})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()

# --- Tests -------------------------------------------------------------------------------------

# qv_test(<name> SOURCES ... [DEPS ...]): a GoogleTest executable registered with CTest.
function(qv_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(QV_OCCT_DATA_DIR)
    target_compile_definitions(${name} PRIVATE QV_OCCT_DATA_DIR="${QV_OCCT_DATA_DIR}")
  endif()
  if(QV_SAMPLE_ASSEMBLY)
    target_compile_definitions(${name} PRIVATE QV_SAMPLE_ASSEMBLY="${QV_SAMPLE_ASSEMBLY}")
  endif()
  # NO_PRETTY_VALUES: parameterized tests are named by their name generator alone, without the
  # printed parameter that CMake would otherwise append to names that are not numeric indices.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "CSF_OCCTResourcePath=${OpenCASCADE_INSTALL_PREFIX}/share/opencascade/resources")
endfunction()

# qv_test_folder([DEPS ...]): one test executable of every *Test.cpp in the calling folder, named
# after the folder's path below tests/ ("test_objects_geometry" for tests/objects/geometry), so
# that names stay unique across folders. The executable's name is left in QV_TEST_TARGET.
function(qv_test_folder)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  if(NOT sources)
    return()  # a folder with no tests yet
  endif()
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name "test_${path}")
  qv_test(${name} SOURCES ${sources} DEPS ${A_DEPS})
  set(QV_TEST_TARGET ${name} PARENT_SCOPE)
endfunction()
