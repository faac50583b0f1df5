# Packs the hunspell export (gu_IN.aff, gu_IN.dic) as a LibreOffice extension
# (.oxt) and as a Firefox and Thunderbird dictionary add-on (.xpi), each with
# the dictionary's licence text. Run as a script, by the build on its export
# and by the tests on a small one:
#   cmake -DEXPORT_DIR=DIR -DOUTPUT_DIR=DIR -DVERSION=X.Y.Z
#         -DLICENCE=GPL-3.0-or-later -DLICENCE_FILE=FILE -DCONTACT=ADDRESS
#         -P make_addons.cmake
# Writes OUTPUT_DIR/quorle-gu-IN.oxt and OUTPUT_DIR/quorle-gu-IN.xpi.
cmake_minimum_required(VERSION 3.20)

foreach(variable EXPORT_DIR OUTPUT_DIR VERSION LICENCE LICENCE_FILE CONTACT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "make_addons.cmake needs -D${variable}=...")
  endif()
endforeach()
foreach(file ${EXPORT_DIR}/gu_IN.aff ${EXPORT_DIR}/gu_IN.dic ${LICENCE_FILE})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "make_addons.cmake: no ${file}")
  endif()
endforeach()

set(templates ${CMAKE_CURRENT_LIST_DIR})
set(QUORLE_VERSION ${VERSION})
set(QUORLE_LICENCE ${LICENCE})
set(QUORLE_CONTACT ${CONTACT})
# The ids never change between versions: both programs update by them.
set(QUORLE_ADDON_ID example.quorle.dictionary.gu-IN)
set(QUORLE_GECKO_ID gu-IN@dictionaries.quorle.example)

# Every file gets one time stamp, so the same export packs the same bytes.
set(stamp "2026-01-01 00:00:00 UTC")

function(pack archive stage)
  file(GLOB_RECURSE members RELATIVE ${stage} ${stage}/*)
  list(SORT members)
  file(REMOVE ${archive})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip "--mtime=${stamp}" -- ${members}
    WORKING_DIRECTORY ${stage}
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The LibreOffice extension: dictionaries.xcu names the files by %origin%.
set(oxt ${OUTPUT_DIR}/oxt)
file(REMOVE_RECURSE ${oxt})
file(MAKE_DIRECTORY ${oxt}/META-INF)
configure_file(${templates}/manifest.xml ${oxt}/META-INF/manifest.xml COPYONLY)
configure_file(${templates}/dictionaries.xcu ${oxt}/dictionaries.xcu COPYONLY)
configure_file(${templates}/description.xml.in ${oxt}/description.xml @ONLY)
file(COPY ${EXPORT_DIR}/gu_IN.aff ${EXPORT_DIR}/gu_IN.dic DESTINATION ${oxt})
configure_file(${LICENCE_FILE} ${oxt}/LICENSE COPYONLY)
pack(${OUTPUT_DIR}/quorle-gu-IN.oxt ${oxt})

# The Firefox and Thunderbird add-on: the .aff lies beside the .dic of the
# same name that manifest.json names.
set(xpi ${OUTPUT_DIR}/xpi)
file(REMOVE_RECURSE ${xpi})
file(MAKE_DIRECTORY ${xpi}/dictionaries)
configure_file(${templates}/manifest.json.in ${xpi}/manifest.json @ONLY)
configure_file(${EXPORT_DIR}/gu_IN.aff ${xpi}/dictionaries/gu-IN.aff COPYONLY)
configure_file(${EXPORT_DIR}/gu_IN.dic ${xpi}/dictionaries/gu-IN.dic COPYONLY)
configure_file(${LICENCE_FILE} ${xpi}/LICENSE COPYONLY)
pack(${OUTPUT_DIR}/quorle-gu-IN.xpi ${xpi})
