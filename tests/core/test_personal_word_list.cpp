// The personal word list: its path, the words it refuses, and saves that
// merge with what other programs saved, through links, into private folders.
#include "core/personal_word_list.h"
#include "platform/run_time_error.h"
#include "support/fixture_data_set.h"
#include "support/file_content.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace quorle {
using quorle::testing::readFile;

namespace {

namespace fs = std::filesystem;
using testing::FixtureDataSet;

// A data set and, beside it (never inside), a folder for the lists.
class PersonalList : public ::testing::Test {
protected:
    PersonalList() { fs::create_directories(home); }
    ~PersonalList() override { fs::remove_all(home); }

    FixtureDataSet data;
    fs::path home = fs::path(data.folder()).parent_path() / (fs::path(data.folder()).filename().string() + "-home");
    std::string list = (home / "personal-words").string();
};

TEST(PersonalListPath, FollowsTheXdgDataHome)
{
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    const auto dataHome = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");
    struct Case {
        const char* dataHome; // nullptr: unset
        const char* home;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"/x/data", "/home/u", "/x/data/quorle/personal-words"},
        {nullptr, "/home/u", "/home/u/.local/share/quorle/personal-words"},
        {"relative", "/home/u", "/home/u/.local/share/quorle/personal-words"},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        restore("XDG_DATA_HOME", c.dataHome ? std::optional<std::string>(c.dataHome) : std::nullopt);
        restore("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        EXPECT_EQ(defaultPersonalWordListPath(), c.expected) << (c.dataHome ? c.dataHome : "unset");
    }
    restore("XDG_DATA_HOME", dataHome);
    restore("HOME", home);
}

TEST_F(PersonalList, RefusesEmptyWordsControlCharactersAndBrokenUtf8)
{
    struct Case {
        std::string word;
        std::string refusal; // empty: accepted
    };
    const std::vector<Case> cases = {
        {"kamaL", ""},
        {" \tkavI \r", ""}, // trimmed
        {"ભાષા", ""},
        {"naïve", ""},
        {"", "the word is empty"},
        {" \t\r", "the word is empty"},
        {"ka\x07vi", "the word holds a control character (U+0007)"},
        {"ka\nvi", "the word holds a control character (U+000A)"},
        {"kavi\x7f", "the word holds a control character (U+007F)"},
        {"ka\xC2\x85vi", "the word holds a control character (U+0085)"},
        {"ka\xFFvi", "the word is not valid UTF-8 (byte 3)"},
        {"kavi\xE0\xAA", "the word is not valid UTF-8 (byte 5)"},
        {"\xED\xA0\x80", "the word is not valid UTF-8 (byte 1)"}, // a surrogate
    };
    PersonalWordList words(list, data.folder());
    for (const Case& c : cases) {
        EXPECT_EQ(PersonalWordList::refusalOf(c.word).value_or(""), c.refusal) << c.word;
        EXPECT_EQ(words.add(c.word), c.refusal.empty()) << c.word;
    }
    EXPECT_EQ(words.words(), (std::deque<std::string>{"kamaL", "kavI", "ભાષા", "naïve"}));

    // Read from a file, such lines are skipped, as are blank lines and
    // repeats; every line is trimmed.
    EXPECT_EQ(PersonalWordList::parse("  kavi \r\n\n\tkavi\nka\x01vi\nkamaL\t\r\n\xFF\nlast"),
              (std::vector<std::string>{"kavi", "kamaL", "last"}));
}

TEST_F(PersonalList, SavesMergeWithWhatOthersSavedMeanwhile)
{
    PersonalWordList window(list, data.folder());
    PersonalWordList pipe(list, data.folder());
    EXPECT_TRUE(window.add("kamaL"));
    window.save();
    EXPECT_TRUE(pipe.add("kavI"));
    EXPECT_FALSE(pipe.add("kavI"));
    pipe.save();
    std::ofstream(list, std::ios::app) << "byHand\n";
    EXPECT_TRUE(window.add("tArA"));
    EXPECT_TRUE(window.modified());
    window.save();
    EXPECT_FALSE(window.modified());

    EXPECT_EQ(readFile(list), "kamaL\nkavI\nbyHand\ntArA\n");
    EXPECT_EQ(window.words(), (std::deque<std::string>{"kamaL", "kavI", "byHand", "tArA"}));
    EXPECT_EQ(PersonalWordList(list, data.folder()).words(), window.words());
}

TEST_F(PersonalList, SavesThroughALinkIntoAPrivateFolder)
{
    // The list's folder does not exist yet: it is made 0700 whatever the umask.
    const fs::path target = home / "elsewhere" / "deeper" / "words";
    fs::create_symlink("elsewhere/deeper/words", list);
    const mode_t mask = ::umask(022);
    {
        PersonalWordList words(list, data.folder());
        words.add("kamaL");
        words.save();
    }
    ::umask(mask);
    EXPECT_TRUE(fs::is_symlink(list)) << "the link stays a link";
    EXPECT_EQ(readFile(target), "kamaL\n");
    for (const fs::path& folder : {home / "elsewhere", home / "elsewhere" / "deeper"}) {
        struct stat status {};
        ASSERT_EQ(::stat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
    }

    // A save removes the temporary files a killed save left beside the list,
    // and nothing else.
    const fs::path stale = target.parent_path() / ".words.Ab12Cd";
    const fs::path other = target.parent_path() / ".words.notours";
    std::ofstream(stale) << "half";
    std::ofstream(other) << "kept";
    PersonalWordList words(list, data.folder());
    words.add("kavI");
    words.save();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(readFile(target), "kamaL\nkavI\n");
}

TEST_F(PersonalList, RefusesSpecialFilesAtOnceAndTheDataFolder)
{
    const std::string fifo = (home / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zeroLink = (home / "zero").string();
    fs::create_symlink("/dev/zero", zeroLink);
    struct Case {
        std::string path;
        std::string dataFolder;
        bool refused;
    };
    const std::vector<Case> cases = {
        // A FIFO without a writer or /dev/zero would never end a read.
        {fifo, data.folder(), true},
        {zeroLink, data.folder(), true},
        {home.string(), data.folder(), true},
        {data.path("personal-words"), data.folder(), true},
        {std::string(), data.folder(), true},
        // No data folder: nothing to keep out of, so an ordinary list opens and saves.
        {list, std::string(), false},
    };
    for (const Case& c : cases) {
        if (c.refused) {
            EXPECT_THROW(PersonalWordList(c.path, c.dataFolder), RunTimeError) << c.path;
            continue;
        }
        PersonalWordList words(c.path, c.dataFolder);
        ASSERT_TRUE(words.add("kavI"));
        EXPECT_NO_THROW(words.save()) << c.path;
        EXPECT_EQ(readFile(c.path), "kavI\n");
    }
    EXPECT_FALSE(fs::exists(data.path("personal-words")));
}

} // namespace
} // namespace quorle
