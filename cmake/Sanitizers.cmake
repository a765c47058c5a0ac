# The sanitizer and fuzzing builds. Compile and link options apply to every
# target of the tree (set before any folder is added).
#
# OC_SANITIZE: AddressSanitizer (with leak checking) and
# UndefinedBehaviorSanitizer, with the conversion of a floating-point value
# that its integer type cannot hold, which GCC's "undefined" leaves out.
# Undefined behaviour stops the program, so a test that meets it fails.
# OC_SANITIZE is defined for the code: tests that crash a program on purpose
# skip themselves, since the sanitizers take over the signals those crashes
# raise. Tests run with the options below.
#
# OC_FUZZ: Clang only. Everything is built with fuzzer coverage and both
# sanitizers; fuzz/ adds one libFuzzer program per harness. No test runs them.

if(OC_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "OC_FUZZ needs Clang (libFuzzer): configure with CXX=clang++ (see scripts/fuzz.sh)")
endif()

set(OC_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow
  -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)

if(OC_SANITIZE OR OC_FUZZ)
  add_compile_options(${OC_SANITIZER_FLAGS})
  # With the sanitizers' instrumentation GCC's static bounds analysis warns
  # about paths that cannot be taken (reads behind QByteArray's shared empty
  # buffer after a size check); AddressSanitizer checks every access as it runs.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-array-bounds)
  endif()
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  add_compile_definitions(OC_SANITIZE)
endif()
if(OC_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The environment of each test in a sanitizer build: leaks that the system's
# libraries keep until exit are suppressed by name (cmake/sanitizers/).
set(OC_SANITIZER_TEST_ENVIRONMENT
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
  "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/sanitizers/lsan.supp:print_suppressions=1"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
