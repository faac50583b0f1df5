# The dictionary builder and, when the Debian word lists are installed, the
# full dictionary built from them, which then lies beside the executable in
# place of the starter data set (the tests keep reading the starter set in data/).

add_library(quorle_builder STATIC
  src/builder/build_command.cpp
  src/builder/data_set_writer.cpp
  src/builder/dictionary_builder.cpp
  src/builder/hunspell_export.cpp
  src/builder/index_writer.cpp
  src/builder/list_evidence.cpp
  src/builder/locale_names.cpp
  src/builder/temporary_folder.cpp
  src/builder/word_classes.cpp
  src/builder/word_lists.cpp)
find_package(Threads REQUIRED)
target_link_libraries(quorle_builder PUBLIC quorle_core Threads::Threads)

add_executable(quorle-build-dictionary src/app/build_dictionary_main.cpp)
target_link_libraries(quorle-build-dictionary PRIVATE quorle_builder)
set(QUORLE_CURATED_LIST ${PROJECT_SOURCE_DIR}/tools/dictionary/curated.tsv)
# How often words stand in counted Debian text (tools/dictionary/count_frequencies.sh).
set(QUORLE_FREQUENCIES ${PROJECT_SOURCE_DIR}/tools/dictionary/frequencies.tsv)
target_compile_definitions(quorle-build-dictionary PRIVATE
  QUORLE_STARTER_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
  QUORLE_CURATED_LIST="${QUORLE_CURATED_LIST}")

set(QUORLE_HUNSPELL_LIST /usr/share/hunspell/gu_IN.dic)
if(EXISTS ${QUORLE_HUNSPELL_LIST})
  set(full_dictionary_default ON)
else()
  set(full_dictionary_default OFF)
endif()
option(QUORLE_FULL_DICTIONARY "Build the full dictionary from hunspell-gu, aspell-gu and more"
  ${full_dictionary_default})

if(QUORLE_FULL_DICTIONARY)
  find_program(QUORLE_ASPELL aspell REQUIRED)
  set(aspell_list ${CMAKE_BINARY_DIR}/aspell-gu.txt)
  set(dictionary_dir ${CMAKE_BINARY_DIR}/dictionary)
  add_custom_command(OUTPUT ${aspell_list}
    COMMAND sh -c "\"${QUORLE_ASPELL}\" -d gu dump master > \"${aspell_list}\""
    DEPENDS ${QUORLE_HUNSPELL_LIST}
    COMMENT "Dumping the aspell-gu word list"
    VERBATIM)
  # The word list inside tesseract-ocr-guj's model, when it is installed:
  # inflected forms and names the other lists lack, but also misspellings, so
  # the builder takes it as a supplementary list.
  set(supplement_arguments)
  set(tesseract_model /usr/share/tesseract-ocr/5/tessdata/guj.traineddata)
  find_program(QUORLE_COMBINE_TESSDATA combine_tessdata)
  find_program(QUORLE_DAWG2WORDLIST dawg2wordlist)
  if(EXISTS ${tesseract_model} AND QUORLE_COMBINE_TESSDATA AND QUORLE_DAWG2WORDLIST)
    set(tesseract_list ${CMAKE_BINARY_DIR}/tesseract-guj.txt)
    set(tesseract_parts ${CMAKE_BINARY_DIR}/tesseract-guj)
    add_custom_command(OUTPUT ${tesseract_list}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${tesseract_parts}
      COMMAND ${QUORLE_COMBINE_TESSDATA} -u ${tesseract_model} ${tesseract_parts}/guj. > /dev/null
      COMMAND ${QUORLE_DAWG2WORDLIST} ${tesseract_parts}/guj.lstm-unicharset
              ${tesseract_parts}/guj.lstm-word-dawg ${tesseract_list} > /dev/null
      DEPENDS ${tesseract_model}
      COMMENT "Extracting the word list of tesseract-ocr-guj"
      VERBATIM)
    set(supplement_arguments --supplement ${tesseract_list})
  else()
    message(STATUS "tesseract-ocr-guj or its tools are missing: the full dictionary goes without its word list")
  endif()

  add_custom_command(OUTPUT ${dictionary_dir}/pga.txt
    # The same dictionary for hunspell-based programs goes to build/hunspell/.
    COMMAND quorle-build-dictionary --force --output ${dictionary_dir}
            --hunspell ${CMAKE_BINARY_DIR}/hunspell
            --locale-names ${supplement_arguments} --frequencies ${QUORLE_FREQUENCIES}
            ${QUORLE_HUNSPELL_LIST} ${aspell_list}
    # The executable's folder; named plainly, as quorle itself depends on this.
    COMMAND ${CMAKE_COMMAND} -DFROM=${dictionary_dir} -DTO=${CMAKE_BINARY_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/CopyDataSet.cmake
    DEPENDS quorle-build-dictionary ${aspell_list} ${QUORLE_HUNSPELL_LIST} ${QUORLE_CURATED_LIST} ${tesseract_list}
            ${QUORLE_FREQUENCIES}
            ${PROJECT_SOURCE_DIR}/data/key.txt ${PROJECT_SOURCE_DIR}/data/wordformat.txt
            ${PROJECT_SOURCE_DIR}/data/longtext.txt ${PROJECT_SOURCE_DIR}/data/gopika.map
            ${PROJECT_SOURCE_DIR}/data/endings.txt
    COMMENT "Building the full dictionary from hunspell-gu, aspell-gu, tesseract-ocr-guj and ICU's names"
    VERBATIM)
  add_custom_target(quorle_dictionary ALL DEPENDS ${dictionary_dir}/pga.txt)
  # Runs after the starter set's copy when the executable is linked again.
  add_dependencies(quorle quorle_dictionary)
  add_custom_command(TARGET quorle POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFROM=${dictionary_dir} -DTO=$<TARGET_FILE_DIR:quorle>
            -P ${PROJECT_SOURCE_DIR}/cmake/CopyDataSet.cmake
    COMMENT "Copying the full dictionary beside the executable")
endif()
