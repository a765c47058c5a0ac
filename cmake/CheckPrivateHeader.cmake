# Shows that a component's private header cannot be included from another
# component: preprocesses a file that includes HEADER with the component's
# public include folder PUBLIC_DIR (what every other component gets) and
# fails unless the compiler CXX reports that very header missing. The header
# must exist in the component's own SRC_DIR, so that a renamed header does
# not pass for a hidden one.
#
# cmake -DCXX=... -DPUBLIC_DIR=... -DSRC_DIR=... -DHEADER=... -DWORK_DIR=... -P CheckPrivateHeader.cmake
if(NOT EXISTS ${SRC_DIR}/${HEADER})
  message(FATAL_ERROR "${HEADER} is not in ${SRC_DIR}: choose another private header for this test")
endif()
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/includes_private_header.cpp "#include \"${HEADER}\"\n")
execute_process(
  COMMAND ${CXX} -E -I${PUBLIC_DIR} ${WORK_DIR}/includes_private_header.cpp -o ${WORK_DIR}/out.i
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(result EQUAL 0)
  message(FATAL_ERROR "${HEADER} can be included through the public folder ${PUBLIC_DIR}")
endif()
string(FIND "${errors}" "${HEADER}: No such file or directory" at)
if(at LESS 0)
  message(FATAL_ERROR "The compiler failed otherwise than on the private header:\n${errors}")
endif()
message(STATUS "Including ${HEADER} from another component fails as it should:\n${errors}")
