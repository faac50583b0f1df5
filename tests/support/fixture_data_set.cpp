#include "support/fixture_data_set.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace quorle::testing {
namespace {

std::string pad(std::string text, std::size_t width)
{
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

} // namespace

FixtureDataSet::FixtureDataSet()
{
    static std::atomic<int> serial{0};
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() /
        ("quorle-fixture-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    fs::remove_all(folder);
    fs::create_directories(folder);
    folder_ = folder.string();

    for (char letter : std::string("aiueokgcjztdnpfbmyrlvsh"))
        writeLines(std::string("pg") + letter + ".txt", {kHeader});
    writeLines("pgk.txt", {
        kHeader,
        record("kavI", "kavi", "kvr", "m-----"),
        record("kamal", "kamal", "kml", "n-----"),
        record("kuTaro", "kUTaro", "kqtro", "m-t---"),
        record("kAl", "kAl", "kal", "---a--"),
        record("kAl", "kAl", "kal", "m-----"),
        record("kAl", "kAL", "kaL", "f-----"),
    });
    writeLines("pgt.txt", {
        kHeader,
        record("TArA", "TArA", "tara", "M-----"),
    });
    writeLines("pgs.txt", {
        kHeader,
        record("shloka", "shloka", "Xlok", "m-----"),
    });
    writeLines("key.txt", {"Gn       gn", "i        I", "U        u", "R        ru",
                           "S        sh", "~"});
    writeLines("wordformat.txt", {"part-of-speech codes", "p   name      code",
                                  "1   noun m.   m", "1   noun f.   f", "3   verb tr.  t"});
    writeLines("longtext.txt", {
        "help text",
        "A    Type a word ",
        "A-   and press Enter.",
        "B-   Help heading",
        "C-   General help.",
        "D-   Scheme help.",
        "H-   Closing remark.",
        "Z-   end",
    });
}

FixtureDataSet::~FixtureDataSet()
{
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

std::string FixtureDataSet::path(const std::string& name) const
{
    return folder_ + "/" + name;
}

void FixtureDataSet::writeLines(const std::string& name, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    writeBytes(name, bytes);
}

void FixtureDataSet::writeBytes(const std::string& name, const std::string& bytes)
{
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
}

void FixtureDataSet::remove(const std::string& name)
{
    std::filesystem::remove(path(name));
}

std::string FixtureDataSet::record(const std::string& key, const std::string& spelling,
                                   const std::string& gujarati, const std::string& code)
{
    return pad(key, 20) + pad(spelling, 20) + pad(gujarati, 20) + code;
}

} // namespace quorle::testing
