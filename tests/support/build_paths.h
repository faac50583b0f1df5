#pragma once
// Where the source tree's data set and the built programs are. The absolute
// paths live in one source generated per build, so every test file compiles
// the same in every clone and the compiler cache serves it.
namespace quorle::build_paths {
const char* dataDir();
const char* quorleExecutable();
const char* buildDictionaryExecutable();
const char* curatedList();
} // namespace quorle::build_paths

#define QUORLE_DATA_DIR (::quorle::build_paths::dataDir())
#define QUORLE_EXECUTABLE (::quorle::build_paths::quorleExecutable())
#define QUORLE_BUILD_DICTIONARY (::quorle::build_paths::buildDictionaryExecutable())
#define QUORLE_CURATED_LIST (::quorle::build_paths::curatedList())
