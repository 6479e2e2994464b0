# curbside_library(NAME [FLAT dir...] [TREE dir...] [EXCLUDE glob...]
#                  [PUBLIC target...] [PRIVATE target...])
# One layer of the game as a static library.
#   FLAT: the .cpp files directly inside each folder (the engine core, whose folder also
#         holds the backends' folders); TREE: every .cpp in the folder and below it.
#   PUBLIC: layers (and packages) whose headers this layer's headers use; PRIVATE: what
#           only its sources use.
# A layer's headers are reachable only through its own include tree,
# <build>/include/NAME/, which mirrors the source paths ("taxi/TaxiController.h") and
# which the layer hands on to the targets that link it PUBLIC. There is no include path
# to the source root: a file that includes a header of a layer it does not link fails
# to build. A layer without sources is an interface library (headers only).
function(curbside_library name)
  cmake_parse_arguments(ARG "" "" "FLAT;TREE;EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
  set(tree ${CMAKE_BINARY_DIR}/include/${name})
  set(sources "")
  foreach(dir ${ARG_FLAT})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${found})
    # Headers one by one: the folder's subfolders belong to other layers. Links of
    # headers that have gone are removed first.
    file(GLOB stale ${tree}/${dir}/*.h)
    if(stale)
      file(REMOVE ${stale})
    endif()
    file(MAKE_DIRECTORY ${tree}/${dir})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    foreach(h ${headers})
      get_filename_component(leaf ${h} NAME)
      file(CREATE_LINK ${h} ${tree}/${dir}/${leaf} SYMBOLIC)
    endforeach()
  endforeach()
  foreach(dir ${ARG_TREE})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${found})
    get_filename_component(parent ${tree}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${tree}/${dir} SYMBOLIC)
  endforeach()
  foreach(ex ${ARG_EXCLUDE})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ex})
    if(found)
      list(REMOVE_ITEM sources ${found})
    endif()
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${tree})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${tree})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
  endif()
endfunction()

# curbside_tests(NAME DIR [NEEDS_BINARY] [DEPS target...]): one GoogleTest executable per
# test folder. NEEDS_BINARY: the tests start the curbside executable (CURBSIDE_BINARY).
function(curbside_tests name dir)
  cmake_parse_arguments(ARG "NEEDS_BINARY" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/support/test_main.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE CURBSIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(ARG_NEEDS_BINARY)
    target_compile_definitions(${name} PRIVATE CURBSIDE_BINARY="$<TARGET_FILE:curbside>")
    add_dependencies(${name} curbside)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
