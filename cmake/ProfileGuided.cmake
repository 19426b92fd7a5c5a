# Release builds made with GCC compile the simulation with a profile of a career: a first build
# of safehands-sim in profile-training/ counts where its code goes (-fprofile-generate), a
# 20-season career sat out and one played at Instant run on it, and the simulation library is
# then compiled with those counts. The rules come out the same; the compiler only lays the code
# out and guesses its branches by them (a career takes about a tenth less time).
option(SH_PROFILE_GUIDED "Compile the simulation with a profile of a career (release builds with GCC)" ON)

function(sh_profile_guided target)
  if(NOT SH_PROFILE_GUIDED OR SH_PROFILE_TRAINING OR SH_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
     OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    return()
  endif()
  set(train_dir "${CMAKE_BINARY_DIR}/profile-training")
  set(profile_dir "${CMAKE_BINARY_DIR}/profile")
  set(trainer "${train_dir}/game/safehands-sim")
  # Both builds name the counts of an object by its path inside their own build folder.
  include(ExternalProject)
  ExternalProject_Add(sh_profile_trainer
    SOURCE_DIR "${CMAKE_SOURCE_DIR}"
    BINARY_DIR "${train_dir}"
    CMAKE_ARGS
      -DCMAKE_BUILD_TYPE=Release
      "-DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}"
      "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}"
      "-DCMAKE_CXX_FLAGS=-fprofile-generate=${profile_dir} -fprofile-prefix-path=${train_dir} -fprofile-update=single"
      "-DCMAKE_EXE_LINKER_FLAGS=-fprofile-generate"
      -DSH_PROFILE_TRAINING=ON -DSH_BUILD_TESTS=OFF -DSH_BUILD_BENCH=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build "${train_dir}" --target safehands-sim
    BUILD_BYPRODUCTS "${trainer}"
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
  # Fresh counts for every new trainer: counts of older code would not match the new.
  set(trained "${profile_dir}/trained.stamp")
  add_custom_command(OUTPUT "${trained}"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${profile_dir}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${profile_dir}"
    COMMAND ${CMAKE_COMMAND} "-DTRAINER=${trainer}" "-DDATA=${CMAKE_SOURCE_DIR}" -P "${CMAKE_SOURCE_DIR}/cmake/TrainProfile.cmake"
    COMMAND ${CMAKE_COMMAND} -E touch "${trained}"
    DEPENDS "${trainer}" "${CMAKE_SOURCE_DIR}/cmake/TrainProfile.cmake"
    COMMENT "Training the simulation's profile with two careers"
    VERBATIM)
  add_custom_target(sh_profile DEPENDS "${trained}")
  add_dependencies(${target} sh_profile)
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${trained}")
  target_compile_options(${target} PRIVATE "-fprofile-use=${profile_dir}" "-fprofile-prefix-path=${CMAKE_BINARY_DIR}"
    -fprofile-partial-training -Wno-missing-profile)
endfunction()
