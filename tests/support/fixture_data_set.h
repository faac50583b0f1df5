#pragma once
// A small data set in a temporary folder, removed again by the destructor.
// Every page file holds a header line; a few hold records the tests look up.
#include <string>
#include <vector>

namespace quorle::testing {

class FixtureDataSet {
public:
    FixtureDataSet();
    ~FixtureDataSet();
    FixtureDataSet(const FixtureDataSet&) = delete;
    FixtureDataSet& operator=(const FixtureDataSet&) = delete;

    const std::string& folder() const { return folder_; }
    std::string path(const std::string& name) const;

    // Writes the lines, each ended by CR LF.
    void writeLines(const std::string& name, const std::vector<std::string>& lines);
    // Writes the bytes as they are.
    void writeBytes(const std::string& name, const std::string& bytes);
    void remove(const std::string& name);

    // A record line: key, spelling and Gujarati form padded to 20 columns each,
    // then the part-of-speech code.
    static std::string record(const std::string& key, const std::string& spelling,
                              const std::string& gujarati, const std::string& code);

    static constexpr const char* kHeader = "header of the page file";

private:
    std::string folder_;
};

} // namespace quorle::testing
