# Helpers shared by every component.
#
# A component is a folder with a CMakeLists.txt that calls oc_add_component().
# Its sources live under src/ (globbed), its tests under tests/ as tst_*.cpp,
# one executable per file, registered with CTest and labelled by component.

# Every target links the same Qt modules so that one precompiled header of Qt
# serves libraries, programs and tests alike.
add_library(oc_qt INTERFACE)
target_link_libraries(oc_qt INTERFACE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Xml Qt6::Concurrent
  Qt6::Svg Qt6::SvgWidgets Qt6::Core5Compat Qt6::DBus)
# Log lines carry the source file, line and function in every build type.
target_compile_definitions(oc_qt INTERFACE QT_MESSAGELOGCONTEXT)

add_library(oc_warnings INTERFACE)
target_compile_options(oc_warnings INTERFACE -Wall -Wextra)

set(OC_PCH_HEADERS
  <QtCore/QtCore>
  <QtGui/QtGui>
  <QtWidgets/QtWidgets>
  <QtNetwork/QtNetwork>)

file(WRITE ${CMAKE_BINARY_DIR}/oc_pch_dummy.cpp "// precompiled header anchor\n")
add_library(oc_pch STATIC ${CMAKE_BINARY_DIR}/oc_pch_dummy.cpp)
target_link_libraries(oc_pch PUBLIC oc_qt oc_warnings)
target_precompile_headers(oc_pch PRIVATE ${OC_PCH_HEADERS})

# Adds every immediate sub-folder of DIR that has a CMakeLists.txt.
function(oc_add_subdirectories dir)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# Applies the common settings to a target of our own.
function(oc_setup_target target)
  target_link_libraries(${target} PRIVATE oc_warnings)
  target_precompile_headers(${target} REUSE_FROM oc_pch)
endfunction()

# oc_add_component(NAME [DEPS targets...] [SOURCES extra...] [TEST_LIBS targets...])
# Static library from src/**/*.cpp|h|qrc, include root src/; tests from
# tests/tst_*.cpp, linked with TEST_LIBS too.
function(oc_add_component name)
  cmake_parse_arguments(A "" "" "DEPS;SOURCES;TEST_LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/src/*.qrc)
  add_library(${name} STATIC ${srcs} ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC oc_qt ${A_DEPS})
  oc_setup_target(${name})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    oc_add_tests(${name} LIBS ${A_TEST_LIBS})
  endif()
endfunction()

set(OC_TEST_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/run_test.sh)

# One test executable per tests/tst_*.cpp, linked with the component, the
# test kit and any extra LIBS. Each test runs with its own HOME and XDG
# folders under the build tree and with the offscreen platform.
function(oc_add_tests component)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_*.cpp)
  foreach(test_src IN LISTS tests)
    get_filename_component(test_name ${test_src} NAME_WE)
    set(exe ${component}_${test_name})
    oc_add_test_executable(${exe} ${component} ${test_src} LIBS ${A_LIBS})
  endforeach()
endfunction()

function(oc_add_test_executable exe component source)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  add_executable(${exe} ${source})
  target_link_libraries(${exe} PRIVATE ${component} ${A_LIBS} oc_qt oc_warnings Qt6::Test)
  target_link_libraries(${exe} PRIVATE testkit)
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_precompile_headers(${exe} REUSE_FROM oc_pch)
  add_test(NAME ${exe}
    COMMAND ${OC_TEST_LAUNCHER} ${CMAKE_BINARY_DIR}/test-home/${exe} $<TARGET_FILE:${exe}>)
  set_tests_properties(${exe} PROPERTIES LABELS ${component} TIMEOUT 300)
endfunction()

