# Debian's librecast-dev ships neither a CMake package nor a pkg-config file.
# Headers live in the recastnavigation/ include folder.
find_path(Recast_INCLUDE_DIR NAMES Recast.h PATH_SUFFIXES recastnavigation)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(Recast_${lib}_LIBRARY NAMES ${lib})
  if(Recast_${lib}_LIBRARY AND NOT TARGET Recast::${lib})
    add_library(Recast::${lib} UNKNOWN IMPORTED)
    set_target_properties(Recast::${lib} PROPERTIES IMPORTED_LOCATION ${Recast_${lib}_LIBRARY}
      INTERFACE_INCLUDE_DIRECTORIES ${Recast_INCLUDE_DIR})
  endif()
endforeach()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Recast REQUIRED_VARS Recast_INCLUDE_DIR Recast_Recast_LIBRARY
  Recast_Detour_LIBRARY Recast_DetourCrowd_LIBRARY)
