# ironshift_module(<layer> <name> DEPS ...) makes the static library ironshift_<name> from the
# .cpp files of the folder that calls it. Each layer sees only its own include root and the
# roots of the layers below it (through its dependencies), so `#include "game/..."` from the
# engine fails to compile.
set(IRONSHIFT_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)
foreach(layer engine packages game content app)
  file(MAKE_DIRECTORY ${IRONSHIFT_INCLUDE_ROOTS}/${layer})
  if(NOT EXISTS ${IRONSHIFT_INCLUDE_ROOTS}/${layer}/${layer})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer} ${IRONSHIFT_INCLUDE_ROOTS}/${layer}/${layer} SYMBOLIC)
  endif()
endforeach()

set(IRONSHIFT_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

function(ironshift_module layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target ironshift_${name})
  set_property(GLOBAL APPEND PROPERTY IRONSHIFT_${layer}_TARGETS ${target})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${IRONSHIFT_INCLUDE_ROOTS}/${layer})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_compile_options(${target} PRIVATE ${IRONSHIFT_WARNINGS})
    # The game's modules call into one another (the level flow and the forms, the modes and
    # the level flow); static libraries that depend on each other in a ring must be listed
    # round the ring more than twice for every symbol to be found whatever links them.
    set_property(TARGET ${target} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${IRONSHIFT_INCLUDE_ROOTS}/${layer})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# ironshift_tests(<name> DEPS ...) builds tests/<path>/*.cpp of the calling folder into one
# GoogleTest executable and registers every case with CTest.
function(ironshift_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT IRONSHIFT_BUILD_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${name} ${sources})
  target_link_libraries(tests_${name} PRIVATE ironshift_test_support ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_options(tests_${name} PRIVATE ${IRONSHIFT_WARNINGS})
  gtest_discover_tests(tests_${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# ironshift_add_subfolders() adds every subfolder of the calling folder that has a CMakeLists.txt,
# in name order: a new module joins its layer by being created, with nothing to register.
function(ironshift_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# ironshift_layer(<layer>) adds the layer's modules and gathers them into ironshift_<layer>, the
# one target the layers above link against.
function(ironshift_layer layer)
  ironshift_add_subfolders()
  get_property(layer_targets GLOBAL PROPERTY IRONSHIFT_${layer}_TARGETS)
  add_library(ironshift_${layer} INTERFACE)
  target_link_libraries(ironshift_${layer} INTERFACE ${layer_targets})
endfunction()
