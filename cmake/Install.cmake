# Installing Quorle as a desktop program, and its Debian packages.
#
# Included by the top CMakeLists.txt after the quorle target and the list of
# data-set files (QUORLE_DATA_FILES) are defined. Installed layout, relative
# to the prefix:
#   bin/quorle                                 the program, without Qt (-l, -a)
#   libexec/quorle/quorle-qt                   what bin/quorle hands the windows,
#                                              the commands and `lsp` over to
#   share/quorle/                              the data set
#   share/applications/quorle.desktop
#   share/icons/hicolor/{scalable,NxN}/apps/   quorle.svg, quorle.png
#   share/metainfo/example.quorle.Quorle.metainfo.xml
#   share/man/man1/quorle.1.gz
#   share/doc/{quorle,quorle-data,hunspell-gu-quorle}/{copyright,changelog.gz}
#   share/hunspell/gu_IN.{aff,dic}              the hunspell export (full dictionary)
# The program finds its data set in ../share/quorle beside its executable, and
# quorle-qt in ../libexec/quorle.
#
# `cpack -G DEB` makes one package per component, from the same build:
#   quorle               (program)   the executables, menu entry, icons, AppStream data, manual
#   quorle-data          (data)      the data set, architecture-independent
#   hunspell-gu-quorle   (hunspell)  the export for hunspell, LibreOffice, Firefox, Enchant
# The build also packs the export as a LibreOffice extension and a Firefox and
# Thunderbird add-on (build/quorle-gu-IN.{oxt,xpi}).

include(GNUInstallDirs)

set(QUORLE_PACKAGING_SOURCE_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QUORLE_PACKAGING_BINARY_DIR ${CMAKE_BINARY_DIR}/packaging)
set(QUORLE_PACKAGE_MAINTAINER "Quorle maintainers <maintainers@quorle.example>"
  CACHE STRING "Maintainer named in the Debian package and its changelog")
# The publisher's address in the dictionary's add-ons.
set(QUORLE_CONTACT_ADDRESS maintainers@quorle.example)

# --- The version, set once in project() ---------------------------------
configure_file(${PROJECT_SOURCE_DIR}/cmake/version.h.in
  ${CMAKE_BINARY_DIR}/generated/quorle_version.h @ONLY)
target_include_directories(quorle_app_entry PRIVATE ${CMAKE_BINARY_DIR}/generated)

# Debian's hardening: the whole global offset table read-only after start-up.
foreach(quorle_executable quorle quorle-qt)
  target_link_options(${quorle_executable} PRIVATE LINKER:-z,relro,-z,now)
endforeach()

# --- Files made at build time ---------------------------------------------
# Debian keeps manual pages and changelogs compressed; -n leaves the time
# stamp out so the package builds the same twice.
find_program(QUORLE_GZIP gzip REQUIRED)
find_program(QUORLE_RSVG_CONVERT rsvg-convert REQUIRED)

configure_file(${QUORLE_PACKAGING_SOURCE_DIR}/quorle.1
  ${QUORLE_PACKAGING_BINARY_DIR}/quorle.1 @ONLY)
configure_file(${QUORLE_PACKAGING_SOURCE_DIR}/changelog
  ${QUORLE_PACKAGING_BINARY_DIR}/changelog @ONLY)
# AppStream wants a reverse-domain component id, named by its file too; the
# metainfo's launchable ties it to quorle.desktop.
set(QUORLE_APPSTREAM_ID example.quorle.Quorle)
configure_file(${QUORLE_PACKAGING_SOURCE_DIR}/quorle.metainfo.xml
  ${QUORLE_PACKAGING_BINARY_DIR}/${QUORLE_APPSTREAM_ID}.metainfo.xml @ONLY)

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

# Every package carries the one copyright file, whose stanzas cover all three,
# and the one changelog.
function(quorle_install_package_docs component package)
  install(FILES ${QUORLE_PACKAGING_SOURCE_DIR}/copyright ${QUORLE_PACKAGING_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endfunction()

install(TARGETS quorle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(TARGETS quorle-qt RUNTIME DESTINATION ${QUORLE_QT_PROGRAM_DIR} COMPONENT program)
# A stripped install (the package's) also drops the compiler's notes, as
# Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(quorle_stripped ${CMAKE_INSTALL_BINDIR}/quorle ${QUORLE_QT_PROGRAM_DIR}/quorle-qt)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${quorle_stripped}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()" COMPONENT program)

install(FILES ${QUORLE_PACKAGING_SOURCE_DIR}/quorle.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${QUORLE_PACKAGING_BINARY_DIR}/${QUORLE_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
install(FILES ${QUORLE_ICON_SOURCE}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)
foreach(size ${QUORLE_ICON_SIZES})
  install(FILES ${QUORLE_PACKAGING_BINARY_DIR}/icons/${size}x${size}/quorle.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT program)
endforeach()
install(FILES ${QUORLE_PACKAGING_BINARY_DIR}/quorle.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
quorle_install_package_docs(program quorle)

# The data set: the files the build copies beside the executable. With the
# full dictionary (made by the target `quorle_dictionary`), its folder is laid over
# them, so its page files replace the starter ones and any file it lacks
# still comes from data/. The target builds with everything (so also before
# cpack); switching the option on without it defined is a configure error.
install(FILES ${QUORLE_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quorle COMPONENT data)
if(QUORLE_FULL_DICTIONARY)
  add_dependencies(quorle_packaging quorle_dictionary)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/dictionary/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/quorle COMPONENT data)
endif()
quorle_install_package_docs(data quorle-data)
install(FILES ${QUORLE_PACKAGING_SOURCE_DIR}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME quorle-data COMPONENT data)

# --- The hunspell dictionary and its add-ons (full dictionary only) ----------
# The export's licence: the tesseract word list is Apache-2.0, which only
# version 3 of the GPL admits beside the GPL lists (see README, "The full
# dictionary").
set(QUORLE_PACKAGE_COMPONENTS program data)
if(QUORLE_FULL_DICTIONARY)
  if(tesseract_list)
    set(QUORLE_HUNSPELL_LICENCE GPL-3.0-or-later)
    set(QUORLE_HUNSPELL_LICENCE_FILE /usr/share/common-licenses/GPL-3)
  else()
    set(QUORLE_HUNSPELL_LICENCE GPL-2.0-or-later)
    set(QUORLE_HUNSPELL_LICENCE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)
  endif()
  set(hunspell_export ${CMAKE_BINARY_DIR}/hunspell)
  set(addons ${CMAKE_BINARY_DIR}/quorle-gu-IN.oxt ${CMAKE_BINARY_DIR}/quorle-gu-IN.xpi)
  add_custom_command(OUTPUT ${addons}
    COMMAND ${CMAKE_COMMAND} -DEXPORT_DIR=${hunspell_export} -DOUTPUT_DIR=${CMAKE_BINARY_DIR}/addons
            -DVERSION=${PROJECT_VERSION} -DLICENCE=${QUORLE_HUNSPELL_LICENCE}
            -DLICENCE_FILE=${QUORLE_HUNSPELL_LICENCE_FILE} -DCONTACT=${QUORLE_CONTACT_ADDRESS}
            -P ${QUORLE_PACKAGING_SOURCE_DIR}/dictionary/make_addons.cmake
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/addons/quorle-gu-IN.oxt
            ${CMAKE_BINARY_DIR}/addons/quorle-gu-IN.xpi ${CMAKE_BINARY_DIR}
    # The export is written with the full dictionary (cmake/Dictionary.cmake).
    DEPENDS ${CMAKE_BINARY_DIR}/dictionary/pga.txt
            ${QUORLE_PACKAGING_SOURCE_DIR}/dictionary/make_addons.cmake
            ${QUORLE_PACKAGING_SOURCE_DIR}/dictionary/manifest.xml
            ${QUORLE_PACKAGING_SOURCE_DIR}/dictionary/dictionaries.xcu
            ${QUORLE_PACKAGING_SOURCE_DIR}/dictionary/description.xml.in
            ${QUORLE_PACKAGING_SOURCE_DIR}/dictionary/manifest.json.in
    COMMENT "Packing the hunspell dictionary as a LibreOffice extension and a Firefox add-on"
    VERBATIM)
  add_custom_target(quorle_dictionary_addons ALL DEPENDS ${addons})
  add_dependencies(quorle_dictionary_addons quorle_dictionary)

  install(FILES ${hunspell_export}/gu_IN.aff ${hunspell_export}/gu_IN.dic
    DESTINATION ${CMAKE_INSTALL_DATADIR}/hunspell COMPONENT hunspell)
  quorle_install_package_docs(hunspell hunspell-gu-quorle)
  list(APPEND QUORLE_PACKAGE_COMPONENTS hunspell)
endif()

# --- Debian packages: `cpack -G DEB` in the build folder --------------------
# One package per component (CPACK_DEB_COMPONENT_INSTALL); the summary is the
# first line of each component's description.
set(CPACK_PACKAGE_NAME quorle)
set(CPACK_PACKAGE_VENDOR "Quorle maintainers")
set(CPACK_COMPONENTS_ALL ${QUORLE_PACKAGE_COMPONENTS})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# As Debian's own packages: the compiled index's tables shrink a quarter
# more than under gzip.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORLE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SOURCE quorle)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME quorle)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
  "spell-checker for Gujarati words typed in roman letters
Quorle checks the spelling of a Gujarati word typed in a roman spelling
scheme and shows the correct spelling, the word in Gujarati script and its
part of speech, with a coloured verdict. It comes with help charts of the
spelling scheme and a command line for scripts and editors.")
# dpkg-shlibdeps adds the libraries the binary links. The data set is of the
# same build; Go draws the roman spellings with a serifed capital I, and the
# Gujarati font any of the alternatives brings (fonts-gujr holds Lohit too).
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  "quorle-data (= ${PROJECT_VERSION}), fonts-go, fonts-lohit-gujr | fonts-gujr | fonts-noto-core")
if(QUORLE_FULL_DICTIONARY)
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_SUGGESTS hunspell-gu-quorle)
endif()

set(CPACK_DEBIAN_DATA_PACKAGE_NAME quorle-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION
  "dictionary of the Quorle Gujarati spell-checker
The page files of Quorle's dictionary (key, roman spelling, Gujarati form
and part of speech of each word), the key rules, the part-of-speech labels,
the help texts, the table between the page files' 8-bit Gujarati and
Unicode, and the inflectional endings.")

# What Debian's spelling-dictionary policy (dictionaries-common-dev) asks of a
# hunspell dictionary: files in /usr/share/hunspell as xx_XX, a dependency on
# dictionaries-common, the virtual packages, and Suggests of the programs that
# read it. The files are hunspell-gu's names, so it replaces that package.
set(CPACK_DEBIAN_HUNSPELL_PACKAGE_NAME hunspell-gu-quorle)
set(CPACK_DEBIAN_HUNSPELL_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_HUNSPELL_PACKAGE_SECTION localization)
set(CPACK_DEBIAN_HUNSPELL_PACKAGE_DEPENDS dictionaries-common)
set(CPACK_DEBIAN_HUNSPELL_PACKAGE_PROVIDES "hunspell-dictionary, hunspell-dictionary-gu")
set(CPACK_DEBIAN_HUNSPELL_PACKAGE_CONFLICTS hunspell-gu)
set(CPACK_DEBIAN_HUNSPELL_PACKAGE_REPLACES hunspell-gu)
set(CPACK_DEBIAN_HUNSPELL_PACKAGE_SUGGESTS "hunspell, libreoffice-core, firefox-esr | thunderbird")
set(CPACK_DEBIAN_HUNSPELL_DESCRIPTION
  "Gujarati dictionary for hunspell, from Quorle's word lists
Quorle's dictionary for hunspell and the programs that use it: LibreOffice,
Firefox, Thunderbird and Enchant (gedit, GNOME Text Editor, Evolution). It
keeps Gujarati words whole, accepts inflected forms of the listed words,
and names the right word first for the i/ii and u/uu slips. It takes the
place of hunspell-gu.")
include(CPack)
