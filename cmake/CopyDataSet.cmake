# Copies a data set's folder keeping each file's modification time, which the
# compiled index records of the page files (cmake -E copy_directory sets the
# time of the copy).  cmake -DFROM=DIR -DTO=DIR -P CopyDataSet.cmake
file(COPY "${FROM}/" DESTINATION "${TO}")
