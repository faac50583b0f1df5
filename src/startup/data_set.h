#pragma once
// The data set: its folder, its file names and the page-file record layout.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorle {

// One page file per page letter, checked and counted in this order.
inline constexpr std::string_view kPageLetters = "aiueokgcjztdnpfbmyrlvsh";

inline constexpr std::string_view kKeyFileName = "key.txt";
inline constexpr std::string_view kWordFormatFileName = "wordformat.txt";
inline constexpr std::string_view kHelpFileName = "longtext.txt";

// First columns of the record fields, indices 1 to 5 (key, spelling,
// Gujarati form, part-of-speech code, end of record); index 0 is unused.
using FieldStartTable = std::array<std::int16_t, 6>;
inline constexpr FieldStartTable kFieldStart{0, 1, 21, 41, 61, 67};

// "pg" + letter + ".txt".
std::string pageFileName(std::string_view letter);

// The page letter that holds the records of keys beginning with `c`: the
// letter itself or, for a capital, its small letter. File names are
// case-sensitive here, so the name is always built from the small letter.
std::optional<char> pageLetterOf(char c);

// The page file that the first character of `text` names: "pg" + its page
// letter + ".txt", or nothing when `text` is empty or begins with no page
// letter or capital of one.
std::optional<std::string> pageFileNameFor(std::string_view text);

// Where the data set lies and where each of its files is.
class DataSet {
public:
    // Trailing slashes of `folder` are dropped.
    explicit DataSet(std::string folder);

    const std::string& folder() const { return folder_; }
    // folder + "/" + name.
    std::string path(std::string_view fileName) const;
    std::string pagePath(char letter) const { return path(pageFileName(std::string_view(&letter, 1))); }
    std::string keyTablePath() const { return path(kKeyFileName); }
    std::string wordFormatPath() const { return path(kWordFormatFileName); }
    std::string helpPath() const { return path(kHelpFileName); }

    bool operator==(const DataSet&) const = default;

private:
    std::string folder_;
};

// Characters of `line` from 1-based column `start`, at most `length` of them;
// fewer when the line ends first, none when it ends before `start`.
std::string_view field(std::string_view line, int start, int length);
std::string_view trimTrailingBlanks(std::string_view text);
std::string_view trimBlanks(std::string_view text);

} // namespace quorle
