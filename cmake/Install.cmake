# Installing Quorle as a desktop program, and its Debian package.
#
# Included by the top CMakeLists.txt after the quorle target and the list of
# data-set files (QUORLE_DATA_FILES) are defined. Installed layout, relative
# to the prefix:
#   bin/quorle
#   share/quorle/                              the data set
#   share/applications/quorle.desktop
#   share/icons/hicolor/{scalable,NxN}/apps/   quorle.svg, quorle.png
#   share/metainfo/quorle.metainfo.xml
#   share/man/man1/quorle.1.gz
#   share/doc/quorle/{copyright,changelog.gz}
# The program finds its data set in ../share/quorle beside its executable.

include(GNUInstallDirs)

set(QUORLE_PACKAGING_SOURCE_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QUORLE_PACKAGING_BINARY_DIR ${CMAKE_BINARY_DIR}/packaging)
set(QUORLE_PACKAGE_MAINTAINER "Quorle maintainers <maintainers@quorle.example>"
  CACHE STRING "Maintainer named in the Debian package and its changelog")

# --- The version, set once in project() ---------------------------------
configure_file(${PROJECT_SOURCE_DIR}/cmake/version.h.in
  ${CMAKE_BINARY_DIR}/generated/quorle_version.h @ONLY)
target_include_directories(quorle PRIVATE ${CMAKE_BINARY_DIR}/generated)

# Debian's hardening: the whole global offset table read-only after start-up.
target_link_options(quorle PRIVATE LINKER:-z,relro,-z,now)

# --- Files made at build time ---------------------------------------------
# Debian keeps manual pages and changelogs compressed; -n leaves the time
# stamp out so the package builds the same twice.
find_program(QUORLE_GZIP gzip REQUIRED)
find_program(QUORLE_RSVG_CONVERT rsvg-convert REQUIRED)

configure_file(${QUORLE_PACKAGING_SOURCE_DIR}/quorle.1
  ${QUORLE_PACKAGING_BINARY_DIR}/quorle.1 @ONLY)
configure_file(${QUORLE_PACKAGING_SOURCE_DIR}/changelog
  ${QUORLE_PACKAGING_BINARY_DIR}/changelog @ONLY)
configure_file(${QUORLE_PACKAGING_SOURCE_DIR}/quorle.metainfo.xml
  ${QUORLE_PACKAGING_BINARY_DIR}/quorle.metainfo.xml @ONLY)

set(QUORLE_PACKAGING_OUTPUTS)
foreach(compressed quorle.1 changelog)
  add_custom_command(
    OUTPUT ${QUORLE_PACKAGING_BINARY_DIR}/${compressed}.gz
    COMMAND ${QUORLE_GZIP} -9nkf ${QUORLE_PACKAGING_BINARY_DIR}/${compressed}
    DEPENDS ${QUORLE_PACKAGING_BINARY_DIR}/${compressed}
    COMMENT "Compressing ${compressed}"
    VERBATIM)
  list(APPEND QUORLE_PACKAGING_OUTPUTS ${QUORLE_PACKAGING_BINARY_DIR}/${compressed}.gz)
endforeach()

# Menus and panels ask for these sizes; each is drawn from the one SVG.
set(QUORLE_ICON_SIZES 16 32 48 64 128 256)
set(QUORLE_ICON_SOURCE ${QUORLE_PACKAGING_SOURCE_DIR}/icons/quorle.svg)
foreach(size ${QUORLE_ICON_SIZES})
  set(icon ${QUORLE_PACKAGING_BINARY_DIR}/icons/${size}x${size}/quorle.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORLE_PACKAGING_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${QUORLE_RSVG_CONVERT} --width ${size} --height ${size}
            --output ${icon} ${QUORLE_ICON_SOURCE}
    DEPENDS ${QUORLE_ICON_SOURCE}
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND QUORLE_PACKAGING_OUTPUTS ${icon})
endforeach()

add_custom_target(quorle_packaging ALL DEPENDS ${QUORLE_PACKAGING_OUTPUTS})

# --- Install rules ----------------------------------------------------------
if(NOT QUORLE_DATA_FILES)
  message(FATAL_ERROR "QUORLE_DATA_FILES must list the data set before cmake/Install.cmake")
endif()

install(TARGETS quorle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compiler's notes, as
# Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorle\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# The data set: the files the build copies beside the executable. With the
# full dictionary (made by the target `quorle_dictionary`), its folder is laid over
# them, so its page files replace the starter ones and any file it lacks
# still comes from data/. The target builds with everything (so also before
# cpack); switching the option on without it defined is a configure error.
install(FILES ${QUORLE_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quorle)
if(QUORLE_FULL_DICTIONARY)
  add_dependencies(quorle_packaging quorle_dictionary)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/dictionary/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/quorle)
endif()

install(FILES ${QUORLE_PACKAGING_SOURCE_DIR}/quorle.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUORLE_PACKAGING_BINARY_DIR}/quorle.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUORLE_ICON_SOURCE}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${QUORLE_ICON_SIZES})
  install(FILES ${QUORLE_PACKAGING_BINARY_DIR}/icons/${size}x${size}/quorle.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${QUORLE_PACKAGING_BINARY_DIR}/quorle.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QUORLE_PACKAGING_SOURCE_DIR}/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${QUORLE_PACKAGING_BINARY_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${QUORLE_PACKAGING_SOURCE_DIR}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME quorle)

# --- Debian package: `cpack -G DEB` in the build folder ---------------------
set(CPACK_PACKAGE_NAME quorle)
set(CPACK_PACKAGE_VENDOR "Quorle maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spell-checker for Gujarati words typed in roman letters")
set(CPACK_PACKAGE_DESCRIPTION
  "Quorle checks the spelling of a Gujarati word typed in a roman spelling
scheme and shows the correct spelling, the word in Gujarati script and its
part of speech, with a coloured verdict. It comes with its dictionary, help
charts of the spelling scheme, and a command line for scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORLE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps computes Depends from the libraries the binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
