#pragma once
// A file's bytes, for comparing what a test wrote or kept; empty when the
// file cannot be read.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quorle::testing {

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace quorle::testing
