# After CPack: the self-extracting installer once more under the name that
# ends in ".run", the name the update server offers (CPack gives it ".sh",
# and copies it out itself only after this script), writable by its owner
# only.
foreach(file IN LISTS CPACK_PACKAGE_FILES)
  if(file MATCHES "([^/]+)\\.sh$")
    set(run "${CPACK_PACKAGE_DIRECTORY}/${CMAKE_MATCH_1}.run")
    # CPack leaves it writable for everyone.
    file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                     WORLD_READ WORLD_EXECUTE)
    file(COPY_FILE "${file}" "${run}")
    message(STATUS "Installer: ${run}")
  endif()
endforeach()
