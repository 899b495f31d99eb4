/*
 * Exercises whole-file replacement, removal of leftover temporaries and whole-line appends against
 * real files. Each test works in a directory of its own, and most compare both the file's bytes
 * and the directory listing, since a correct file beside a forgotten temporary is still a failure.
 * Full devices are imitated by a file size limit that is held for one block.
 */
#include "engine/services/AtomicFile.h"
#include "support/FileSizeLimit.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

namespace {

using namespace engine;

class AtomicFileTest : public testing::Test {
protected:
    // The process id and the test name keep test processes running at the same time out of each
    // other's directory. Removing it first clears what an earlier run that ended without its
    // destructor may have left under the same name.
    AtomicFileTest() {
        dir_ = std::filesystem::temp_directory_path() /
               ("getaway-atomic-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~AtomicFileTest() override { std::filesystem::remove_all(dir_); }

    static std::string Text(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::span<const uint8_t> Bytes(const std::string& s) {
        return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) {
            names.push_back(e.path().filename().string());
        }
        // Directory iteration has no fixed order, so the names are sorted to be comparable with a
        // literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir_;
};

// Two writers at once each write through a temporary of their own: the file
// is always one writer's whole content, and no temporary is left.
TEST_F(AtomicFileTest, WritersAtOnceNeverMixTheirContent) {
    const auto path = dir_ / "profile";
    const std::string a(20000, 'a'), b(30000, 'b');
    std::atomic<bool> go{false};
    std::atomic<int> failures{0};
    // Each thread spins until the flag is set, so that both start writing at nearly the same
    // moment. A failed write adds one to the shared counter, which is atomic because both threads
    // update it.
    auto writer = [&](const std::string& content) {
        while (!go) {
        }
        for (int i = 0; i < 150; ++i) {
            std::string error;
            failures += !WriteFileAtomically(path, Bytes(content), &error);
        }
    };
    std::thread ta(writer, a), tb(writer, b);
    go = true;
    for (int i = 0; i < 300; ++i) {
        // The main thread may look before the first write has finished, when there is no file yet.
        // Once it exists, the differing lengths and letters of the two contents make any mixture
        // show.
        if (std::filesystem::exists(path)) {
            const std::string now = Text(path);
            ASSERT_TRUE(now == a || now == b) << "a mixed file of " << now.size() << " bytes";
        }
    }
    ta.join();
    tb.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"profile"});
}

TEST_F(AtomicFileTest, AFullDeviceLeavesTheOldFileAndNoTemporary) {
    const auto path = dir_ / "profile";
    ASSERT_TRUE(WriteFileAtomically(path, Bytes("old"), nullptr));
    std::string error;
    int code = 0;
    {
        // The 5000 bytes cannot fit under the 1000 byte limit, so the write must fail with EFBIG.
        // The inner block ends the limit's lifetime before the checks.
        test::FileSizeLimit full(1000);
        EXPECT_FALSE(WriteFileAtomically(path, Bytes(std::string(5000, 'n')), &error, &code));
    }
    EXPECT_EQ(code, EFBIG);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Text(path), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"profile"});
}

TEST_F(AtomicFileTest, StaleTemporariesOfTheFileGoAndNothingElse) {
    for (const char* name : {"profile", "profile.tmp", "profile.tmp.123.0", "profile.tmp.9.4",
                             "other.tmp.1.1", "profile.lock"}) {
        std::ofstream(dir_ / name) << "x";
    }
    RemoveStaleTemporaries(dir_ / "profile");
    EXPECT_EQ(Names(), (std::vector<std::string>{"other.tmp.1.1", "profile", "profile.lock"}));
}

// Every line in the file is one that was written whole: a line a crash cut
// short is cut off before the next goes on, and a write that fails part way
// is taken back.
TEST_F(AtomicFileTest, AppendedLinesAreWholeOrNotThere) {
    const auto path = dir_ / "log.jsonl";
    ASSERT_TRUE(AppendLinesWhole(path, "{\"a\":1}\n", nullptr));
    // The unnamed stream is closed at the end of the statement, so the unfinished line is on disk
    // before the next append looks at the file.
    std::ofstream(path, std::ios::app) << "{\"b\":"; // a crash in the middle of a line
    ASSERT_TRUE(AppendLinesWhole(path, "{\"c\":3}\n", nullptr));
    EXPECT_EQ(Text(path), "{\"a\":1}\n{\"c\":3}\n");

    std::string error;
    {
        // The file holds two lines of 8 bytes, so the limit is 26. The new line is 109 bytes, of
        // which only 10 fit: a part may get written and has to be taken back.
        test::FileSizeLimit full(std::filesystem::file_size(path) + 10);
        EXPECT_FALSE(AppendLinesWhole(path, "{\"d\":\"" + std::string(100, 'd') + "\"}\n", &error));
    }
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Text(path), "{\"a\":1}\n{\"c\":3}\n");
}

} // namespace
