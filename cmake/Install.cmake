# cmake --install: the two executables in bin, the game's files in share/safehands (the menu
# entry, metainfo and icons come from assets/desktop). `cpack -G DEB` packs the same tree.
foreach(t safehands safehands-sim)
  if(TARGET ${t})
    install(TARGETS ${t} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  endif()
endforeach()
# What the build lays out in the game folder, without save/ (an installed game saves elsewhere).
install(DIRECTORY "${SH_GAME_DIR}/data" "${SH_GAME_DIR}/gfx" "${SH_GAME_DIR}/snd"
        DESTINATION "${SH_INSTALL_DATA_DIR}" PATTERN ".gitattributes" EXCLUDE)

set(CPACK_PACKAGE_NAME "safehands")
set(CPACK_PACKAGE_VENDOR "The Safe Hands developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "goalkeeper career game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "safehands")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Safe Hands developers <games@safehands.org>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "goalkeeper career game\n Create a young goalkeeper and live his career week by week: matches in which\n you save every shot at your goal, training, the coach, offers and a whole\n football world of eight leagues.")
# The libraries the two executables load (tests/install checks the list against them).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libgcc-s1, libstdc++6, libsdl2-2.0-0, libopengl0, libglx0, libpng16-16, libjpeg62-turbo, libvorbisfile3, zlib1g")
include(CPack)
