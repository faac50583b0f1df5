# ccache as the compiler launcher when it is installed. Paths under the
# source tree are hashed relative to it and the working directory is left out
# of the debug information's hash, so a fresh clone in another folder reuses
# what an earlier clone compiled. Set here rather than in the user's ccache
# configuration; -DQUORLE_CCACHE=OFF builds without it.
find_program(QUORLE_CCACHE_PROGRAM ccache)
option(QUORLE_CCACHE "Compile through ccache when it is installed" ON)
if(QUORLE_CCACHE AND QUORLE_CCACHE_PROGRAM)
  set(compiler_cache_launcher
    ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_NOHASHDIR=true
      ${QUORLE_CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${compiler_cache_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${compiler_cache_launcher})
endif()
