# The Debian package: `cpack` in a build tree writes grimstake_<version>_<arch>.deb holding
# what `cmake --install` puts under /usr. Its dependencies are the runtime packages of the
# libraries the executable links (read from the binary by dpkg-shlibdeps when it is there,
# else Debian 12's names) and the fonts the texts are drawn with.
set(GRIM_PACKAGE_MAINTAINER "Grimstake developers <grimstake@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grimstake)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view wave-defence action game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GRIM_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Defend the totem against waves of zombies on eight maps: run,
jump and fire, and between waves buy and upgrade weapons and defences (fences,
spikes, mines, turrets, a missile tower) with the points earned. Every fifth
wave brings bosses.")

find_program(GRIM_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(GRIM_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6, libsdl2-2.0-0, \
libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0, libbox2d2, libssl3, libsqlite3-0, libcpp-httplib0.11, \
fonts-dejavu-core")
endif()

include(CPack)
