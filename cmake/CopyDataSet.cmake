# Copies the files of a data set's folder keeping each file's modification
# time, which the compiled index records of the page files (cmake -E
# copy_directory sets the time of the copy). The files, not the folder: a
# folder's copy would give the target folder the source's permissions.
#   cmake -DFROM=DIR -DTO=DIR -P CopyDataSet.cmake
file(GLOB data_set_files LIST_DIRECTORIES false "${FROM}/*")
file(COPY ${data_set_files} DESTINATION "${TO}")
