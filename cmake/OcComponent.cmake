# Helpers shared by every component.
#
# A component is a folder with a CMakeLists.txt that calls oc_add_component().
# Its sources live under src/ (globbed), its tests under tests/ as tst_*.cpp:
# all of a component's tests link into one program, and each test file is its
# own CTest test, labelled by component.
#
# Build cost: there is no precompiled header (a precompiled header holds the
# build folder's absolute paths, so ccache cannot share its users between
# clones). Library sources are compiled in unity batches instead, written with
# paths relative to the component, so that ccache hits in any clone.

include_guard(GLOBAL)

# Log lines carry the source file, line and function in every build type.
add_library(oc_common INTERFACE)
target_compile_definitions(oc_common INTERFACE QT_MESSAGELOGCONTEXT)
target_compile_options(oc_common INTERFACE -Wall -Wextra)
# CI builds with warnings as errors (.ci/run), so that none comes back.
option(OC_WARNINGS_AS_ERRORS "Turn warnings of our own code into errors" OFF)
if(OC_WARNINGS_AS_ERRORS)
  target_compile_options(oc_common INTERFACE -Werror)
endif()

set(OC_UNITY_BATCH_SIZE 12 CACHE STRING
  "Sources of one component compiled together in one translation unit (1: no batching)")

# Qt modules named without the Qt6:: prefix, as targets.
function(oc_qt_targets out)
  set(targets Qt6::Core)
  foreach(module IN LISTS ARGN)
    list(APPEND targets Qt6::${module})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Writes FILE with CONTENT only when it differs, so that reconfiguring does not
# make everything that includes it build again.
function(oc_write_if_changed file content)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${file} "${content}")
endfunction()

# Compiles the .cpp files of SOURCES in batches of OC_UNITY_BATCH_SIZE: each
# batch is one generated file that includes its sources by their path relative
# to the component folder. The sources stay in the target (as header-only
# files) so that AUTOMOC still reads them.
function(oc_add_unity_sources target)
  set(cpps)
  foreach(src IN LISTS ARGN)
    if(src MATCHES "\\.cpp$" AND src MATCHES "^${CMAKE_CURRENT_SOURCE_DIR}/")
      list(APPEND cpps ${src})
    endif()
  endforeach()
  list(LENGTH cpps count)
  if(OC_UNITY_BATCH_SIZE LESS_EQUAL 1 OR count LESS 2)
    return()
  endif()
  list(SORT cpps)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  set(batch 0)
  set(content "")
  set(in_batch 0)
  set(index 0)
  foreach(src IN LISTS cpps)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${src})
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    math(EXPR index "${index} + 1")
    if(in_batch EQUAL OC_UNITY_BATCH_SIZE OR index EQUAL count)
      set(unity_file ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${batch}.cpp)
      oc_write_if_changed(${unity_file} "${content}")
      target_sources(${target} PRIVATE ${unity_file})
      math(EXPR batch "${batch} + 1")
      set(content "")
      set(in_batch 0)
    endif()
  endforeach()
  set_source_files_properties(${cpps} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# Applies the common settings to a target of our own.
function(oc_setup_target target)
  target_link_libraries(${target} PRIVATE oc_common)
endfunction()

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

# Makes the folder of a component's public headers: every header of SOURCES
# under SRC_DIR outside the private folders (impl/ and *_impl/) whose name
# does not end in _p.h (a private header beside public ones), as a symbolic
# link at its place relative to src/, in the component's build folder. Other
# components see only this folder, so including another component's private
# header fails to compile. Links to the headers, not copies: the compiler
# names the header by its path in this folder, relative to CCACHE_BASEDIR as
# every other path, so ccache still hits across clones.
function(oc_make_public_include_dir out src_dir)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/public_include)
  set(wanted)
  foreach(file IN LISTS ARGN)
    if(NOT file MATCHES "\\.h$" OR NOT file MATCHES "^${src_dir}/")
      continue()
    endif()
    file(RELATIVE_PATH rel ${src_dir} ${file})
    if(NOT "/${rel}" MATCHES "/(impl|[^/]*_impl)/" AND NOT rel MATCHES "_p\\.h$")
      list(APPEND wanted ${rel})
    endif()
  endforeach()
  file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${dir} ${dir}/*)
  foreach(rel IN LISTS present)
    if(NOT rel IN_LIST wanted)
      file(REMOVE ${dir}/${rel})
    endif()
  endforeach()
  foreach(rel IN LISTS wanted)
    if(NOT IS_SYMLINK ${dir}/${rel})
      get_filename_component(parent ${dir}/${rel} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${src_dir}/${rel} ${dir}/${rel} SYMBOLIC)
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${dir})
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

# oc_see_internals(TARGET components...)
# Lets a component's own test program, a benchmark, a fuzz harness or a
# helper program see what each component sees itself: its private headers
# and the public headers of the components it uses privately. Never for a
# component's library, nor for another component's tests: components and
# their tests reach each other only through the public headers (a helper
# that several components' tests need goes into testkit/).
function(oc_see_internals target)
  foreach(component IN LISTS ARGN)
    if(target MATCHES "^(.+)_tests$")
      set(tested ${CMAKE_MATCH_1})
      if(TARGET ${tested} AND NOT tested STREQUAL component)
        message(FATAL_ERROR "oc_see_internals(${target} ${component}): the tests of ${tested} see only the "
          "public headers of ${component}")
      endif()
    endif()
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${component},OC_SRC_DIR>)
    target_link_libraries(${target} PRIVATE ${component} $<TARGET_PROPERTY:${component},OC_PRIVATE_DEPS>)
  endforeach()
endfunction()

# oc_add_component(NAME [QT modules...] [PUBLIC_DEPS targets...] [DEPS targets...]
#                  [SOURCES extra...] [TEST_LIBS targets...])
# Static library from src/**/*.cpp|h|qrc, linked with Qt Core and the Qt
# modules named in QT (Gui, Widgets, Network, Svg, ...). Its own sources and
# tests include from src/; other components see only its public headers
# (those outside impl/ and *_impl/ folders not named *_p.h, see
# oc_make_public_include_dir).
# PUBLIC_DEPS: the components its public headers include, which its users
# see too; DEPS: the other components its sources use, which its users do not
# see. A component that another entry's PUBLIC_DEPS already bring is not
# named again. Tests from tests/tst_*.cpp see what the component sees, and
# are linked with TEST_LIBS too (whose public headers they see).
function(oc_add_component name)
  cmake_parse_arguments(A "" "" "QT;PUBLIC_DEPS;DEPS;SOURCES;TEST_LIBS" ${ARGN})
  set(src_dir ${CMAKE_CURRENT_SOURCE_DIR}/src)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
    ${src_dir}/*.cpp
    ${src_dir}/*.h
    ${src_dir}/*.qrc)
  add_library(${name} STATIC ${srcs} ${A_SOURCES})
  oc_add_unity_sources(${name} ${srcs})
  oc_make_public_include_dir(public_dir ${src_dir} ${srcs})
  target_include_directories(${name} PRIVATE ${src_dir} INTERFACE ${public_dir})
  set_target_properties(${name} PROPERTIES OC_SRC_DIR ${src_dir} OC_PUBLIC_INCLUDE_DIR ${public_dir}
    OC_PRIVATE_DEPS "${A_DEPS}")
  oc_qt_targets(qt ${A_QT})
  target_link_libraries(${name} PUBLIC ${qt} ${A_PUBLIC_DEPS} PRIVATE ${A_DEPS})
  oc_setup_target(${name})
  if(BUILD_TESTING AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    oc_add_tests(${name} LIBS ${A_TEST_LIBS})
  endif()
endfunction()

# oc_add_executable(NAME sources... [DEPS targets...])
# A program of our own from the given sources (paths relative to the current
# folder), linked with the DEPS targets, with the common settings.
function(oc_add_executable name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  add_executable(${name} ${A_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  oc_setup_target(${name})
endfunction()

set(OC_TEST_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/run_test.sh)

# One test program per component, <component>_tests, from every
# tests/tst_*.cpp, linked with the component, the test kit and any extra LIBS;
# it sees what the component sees (oc_see_internals), and of the LIBS only
# their public headers.
# Each file is one CTest test, <component>_tst_X, which runs the program with
# the file's name as its first argument, with its own HOME and XDG folders
# under the build tree and with the offscreen platform.
function(oc_add_tests component)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_*.cpp)
  if(NOT tests)
    return()
  endif()
  list(SORT tests)
  set(exe ${component}_tests)
  add_executable(${exe} ${tests})
  oc_add_unity_sources(${exe} ${tests})
  target_link_libraries(${exe} PRIVATE ${component} ${A_LIBS} Qt6::Test testkit)
  oc_see_internals(${exe} ${component})
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  oc_setup_target(${exe})
  # The tests' own code is compiled for debugging, not speed: the code under
  # test is the component's library, built as the program has it. A third
  # less to compile for each test program.
  target_compile_options(${exe} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og>)
  foreach(test_src IN LISTS tests)
    get_filename_component(test_name ${test_src} NAME_WE)
    set(test ${component}_${test_name})
    add_test(NAME ${test}
      COMMAND ${OC_TEST_LAUNCHER} ${CMAKE_BINARY_DIR}/test-home/${test} $<TARGET_FILE:${exe}> ${test_name})
    # A test that writes pictures for a person to look at (build/screenshots)
    # carries the label "screenshots" too, so that those run alone with
    # ctest -L screenshots. Read when the tree is configured.
    file(READ ${test_src} test_text)
    set(labels ${component})
    if(test_text MATCHES "Screenshots::pngPath|saveScreenshot\\(|screenshotPath\\(")
      list(APPEND labels screenshots)
    endif()
    set_tests_properties(${test} PROPERTIES LABELS "${labels}" TIMEOUT 300)
    if(OC_SANITIZE)
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${OC_SANITIZER_TEST_ENVIRONMENT}")
    endif()
  endforeach()
endfunction()
