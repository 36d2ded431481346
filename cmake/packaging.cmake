# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in a build dir (best the release preset's) makes miretan_VERSION_ARCH.deb from
# what `cmake --install` puts in place: both programs, the icons, the desktop entry, the
# AppStream data and whatever module a target installs. The libraries the programs link are
# found by dpkg-shlibdeps (dpkg-dev); what they load at run time is named here.
set(CPACK_PACKAGE_NAME miretan)
set(CPACK_PACKAGE_VENDOR "Miretan")
set(CPACK_PACKAGE_CONTACT "Miretan maintainers <maintainers@miretan.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator of a network-marketing compensation plan")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Miretan projects, month by month, what a distributor earns under a network-marketing\n"
    "compensation plan: registrations, the structure per line, turnovers, the volume discount,\n"
    "the line premiums, the leader bonus, expenses and total income. The plan table exports\n"
    "to a workbook. The window is in Russian. miretan-plan runs the same calculation from\n"
    "the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# GPL-3.0-or-later; the licence text goes with the programs.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Russian texts for its own dialogs, and a font with Cyrillic glyphs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core")

include(CPack)

# The Windows installer (scripts/windows/miretan-installer.nsi) takes its version from here.
if(WIN32)
  file(WRITE ${PROJECT_BINARY_DIR}/installer_version.nsh
       "!define MIRETAN_VERSION \"${PROJECT_VERSION}\"\n")
endif()
