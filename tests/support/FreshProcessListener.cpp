#include "game/data/TheData.h"

#include <gtest/gtest.h>

namespace {

// ctest runs each test in a process of its own; the whole binary run at once
// must behave the same. A test's registered design data (often a local of
// the test, or an asset it cleared) must not outlive it and be read through
// by the next test.
class FreshProcessListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { game::TheData::Forget(); }
};

[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessListener);
    return true;
}();

} // namespace
