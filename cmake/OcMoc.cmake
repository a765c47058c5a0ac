# AUTOMOC runs moc through cmake/moc-without-system-includes.sh, which hands
# it only the project's own and Qt's include folders (see the script): the
# same output at half the cost; moc had been a quarter of a clean build.

include_guard(GLOBAL)

get_target_property(OC_REAL_MOC Qt6::moc IMPORTED_LOCATION)
# The folder above QtCore/ holds every Qt module's headers.
get_target_property(oc_qt_core_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
foreach(dir IN LISTS oc_qt_core_includes)
  if(dir MATCHES "/QtCore$")
    get_filename_component(OC_QT_INCLUDE_DIR ${dir} DIRECTORY)
  endif()
endforeach()
if(NOT OC_QT_INCLUDE_DIR)
  message(FATAL_ERROR "Qt's include folders not found in ${oc_qt_core_includes}")
endif()
set(OC_AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/cmake/moc-without-system-includes.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc-without-system-includes.sh.in ${OC_AUTOMOC_EXECUTABLE}
  @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Gives every AUTOMOC target under DIR the script as its moc.
function(oc_use_moc_without_system_includes dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_property(TARGET ${target} PROPERTY AUTOMOC_EXECUTABLE ${OC_AUTOMOC_EXECUTABLE})
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    oc_use_moc_without_system_includes(${child})
  endforeach()
endfunction()
