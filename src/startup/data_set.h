#pragma once
// The data set's file names and the page-file record layout.
#include <optional>
#include <string>
#include <string_view>

namespace quorle {

// One page file per page letter, checked and counted in this order.
inline constexpr std::string_view kPageLetters = "aiueokgcjztdnpfbmyrlvsh";

inline constexpr std::string_view kKeyFileName = "key.txt";
inline constexpr std::string_view kWordFormatFileName = "wordformat.txt";
inline constexpr std::string_view kHelpFileName = "longtext.txt";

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

// folder + "/" + name.
std::string pathInFolder(const std::string& folder, std::string_view name);

// Characters of `line` from 1-based column `start`, at most `length` of them;
// fewer when the line ends first, none when it ends before `start`.
std::string_view field(std::string_view line, int start, int length);
std::string_view trimTrailingBlanks(std::string_view text);
std::string_view trimBlanks(std::string_view text);

} // namespace quorle
