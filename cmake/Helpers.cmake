# Adds every direct subfolder of DIR that holds a CMakeLists.txt.
function(sh_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true "${CMAKE_SOURCE_DIR}/${dir}/*")
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()

# Executables that belong in the game folder (the game, the command-line tool).
function(sh_game_executable target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SH_GAME_DIR}")
endfunction()

# GoogleTest and the standard headers the tests share, compiled once into a precompiled header
# that every test executable uses (parsing GoogleTest costs about two seconds a file otherwise).
function(sh_use_test_pch target)
  if(NOT TARGET sh_test_pch)
    file(WRITE "${CMAKE_BINARY_DIR}/sh_test_pch.cpp" "// The precompiled header's own file.\n")
    add_library(sh_test_pch OBJECT "${CMAKE_BINARY_DIR}/sh_test_pch.cpp")
    sh_warnings(sh_test_pch)  # -Wpedantic changes the predefined macros a header sees
    target_link_libraries(sh_test_pch PRIVATE GTest::gtest)
    target_precompile_headers(sh_test_pch PRIVATE <gtest/gtest.h> <algorithm> <cstdint> <filesystem> <functional>
      <map> <memory> <optional> <string> <vector>)
  endif()
  target_precompile_headers(${target} REUSE_FROM sh_test_pch)
endfunction()

# A GoogleTest executable made of every .cpp in the calling folder, linked to LIBS.
# Tests run with the game folder as working directory so they find data/, gfx/ and snd/.
function(sh_test_folder name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  sh_warnings(${name})
  sh_use_test_pch(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE SH_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SH_GAME_DIR="${SH_GAME_DIR}")
  gtest_discover_tests(${name} WORKING_DIRECTORY "${SH_GAME_DIR}" DISCOVERY_TIMEOUT 60)
endfunction()
