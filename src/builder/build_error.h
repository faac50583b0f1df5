#pragma once
#include <stdexcept>

namespace quorle::builder {

// Any fault that stops the build: a file that cannot be read or written, a
// malformed curated line, a folder the build may not replace.
class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quorle::builder
