// Tests of the shared test main, which tests/main/check-main runs as a whole.

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

/// Shared by the tests of this process, as the engine's state is.
int runs = 0;

TEST(Alone, First) {
    EXPECT_EQ(++runs, 1);
}

TEST(Alone, Second) {
    EXPECT_EQ(++runs, 1);
}

bool Asked() {
    return std::getenv("GLIMMERLANE_TEST_MAIN_FAIL") != nullptr;
}

TEST(Asked, ToFail) {
    if (Asked()) ADD_FAILURE() << "Failed as asked";
}

TEST(Asked, ToAbort) {
    if (Asked()) std::abort();
}

} // namespace
