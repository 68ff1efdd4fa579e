# `cpack -G DEB` in the build folder: a Debian package of what `cmake --install`
# installs, under /usr. Its dependencies are the packages of the libraries the
# programs link (dpkg-shlibdeps) plus what they load at run time: the Qt
# plugins for SQLite, the GStreamer plugins that play the recitations, and the
# free fonts the drawing falls back on for "Arial", "Tahoma" and the graph.
set(LUMORA_PACKAGE_CONTACT "Lumora Viewer maintainers <lumora@marvotell.com>" CACHE STRING
    "Maintainer of the Debian package")

set(CPACK_PACKAGE_NAME lumora-viewer)
set(CPACK_PACKAGE_VENDOR Marvotell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${LUMORA_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer of the printed Quran in the ten readings")
set(CPACK_PACKAGE_DESCRIPTION
    "Full-screen viewer of the printed Quran (the Mushaf of 604 pages) in the ten\n"
    "canonical readings, with intonation colours, pause signs, audio recitation,\n"
    "the chains of transmission of each reading and comments on verses. It comes\n"
    "with sample data of eight transmissions and the command-line tool lumora.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-dejavu-core, fonts-noto-core, fonts-hosny-amiri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, shared-mime-info")

include(CPack)
