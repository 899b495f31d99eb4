/*
 * Checks two guards on data from outside the program: BoundedFile::Read, which returns a file's
 * bytes or an error, and OutsideText::Escaped, which makes arbitrary bytes printable. The file
 * tests work in a scratch folder that exists for the length of one test.
 */
#include "engine/services/BoundedFile.h"
#include "engine/services/OutsideText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using engine::BoundedFile;

// The process id in the folder name keeps test processes running at the same time apart; the
// destructor removes the folder with all that a test left in it.
class BoundedFileTest : public testing::Test {
protected:
    BoundedFileTest() {
        dir_ = std::filesystem::temp_directory_path() /
               ("bounded-file-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    ~BoundedFileTest() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// Each hostile file is refused by its kind or size before anything is read:
// none hangs (a FIFO with no writer), none fills memory (a device without
// end, a file far past the limit).
TEST_F(BoundedFileTest, RefusesWhatIsNotARegularFileOrIsTooBigWithoutReadingIt) {
    const auto fifo = dir_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = dir_ / "huge";
    // resize_file needs a file that already exists, so an empty one is made and closed first.
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, 1'500'000'000); // sparse: costs no disk
    const auto exact = dir_ / "exact";
    std::ofstream(exact, std::ios::binary) << std::string(100, 'x');

    struct Case {
        std::filesystem::path path;
        const char* says;
    };
    const Case cases[] = {
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir_, "is a folder, not a file"},
        {dir_ / "missing", "does not exist"},
        {huge, "1500000000 bytes, more than any save file holds (100)"},
    };
    for (const Case& c : cases) {
        const auto r = BoundedFile::Read(c.path, 100, "save file");
        EXPECT_FALSE(r.bytes) << c.path;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        // The message must name the path as well as the reason.
        EXPECT_NE(r.error.find(c.path.string()), std::string::npos) << r.error;
    }
    EXPECT_TRUE(BoundedFile::Read(dir_ / "missing", 100, "save file").missing);
    // The limit is inclusive: 100 bytes pass a limit of 100 and are refused at 99.
    const auto whole = BoundedFile::Read(exact, 100, "save file");
    ASSERT_TRUE(whole.bytes) << whole.error;
    EXPECT_EQ(*whole.bytes, std::string(100, 'x'));
    EXPECT_FALSE(BoundedFile::Read(exact, 99, "save file").bytes);
}

TEST(OutsideText, ShowsControlAndNonUtf8BytesEscapedAndKeepsTheRest) {
    struct Case {
        std::string in, out;
    };
    // The fourth-byte-and-after line ends of the third case become \x0d and \x0a, and its length
    // of 9 is given because the text ends in a zero byte that a plain literal would lose.
    const Case cases[] = {
        {"plain text 123", "plain text 123"},
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"}, // UTF-8 kept
        {std::string("\x89PNG\r\n\x1a\n\0", 9), "\\x89PNG\\x0d\\x0a\\x1a\\x0a\\x00"},
        {"\x1b[2J", "\\x1b[2J"},             // no terminal escapes
        {"\xc3", "\\xc3"},                   // a sequence cut short
        {"\xc0\xaf", "\\xc0\\xaf"},          // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"}, // a surrogate
        {"\x7f", "\\x7f"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::OutsideText::Escaped(c.in), c.out);
    }
}

} // namespace
