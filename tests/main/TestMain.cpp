// The main of every test binary. Each test expects a process of its own, since the engine's state is the
// process's. So when more than one test is selected, each runs in a child process that is this binary again,
// told to run that test alone, and this process prints them as one run. With one test, with
// --gtest_list_tests and in such a child, GoogleTest runs in this process as usual.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. Runner copies the variables from here for its
// children.
extern char** environ;

namespace testing::internal {
/// GoogleTest's own choice of colour, from --gtest_color and the terminal.
bool ShouldUseColor(bool stdoutIsTty);
} // namespace testing::internal

namespace {

using testing::TestInfo;
using testing::TestSuite;
using testing::UnitTest;

/// Set for a child, which then runs its one test here and prints only that test's lines.
constexpr const char* kChildVariable = "GLIMMERLANE_TEST_CHILD";
/// A child's exit status when its test was skipped, and when the binary could not be started again.
constexpr int kSkipped = 77;
// Both values differ from the 0 and 1 that RUN_ALL_TESTS returns, so the parent can tell these
// ends from a pass or a failure.
constexpr int kCannotStart = 127;

enum class Outcome { Passed, Skipped, Failed };

/// A child's printer: the test's own lines, without the header and summary of a run.
class TestLines : public testing::EmptyTestEventListener {
public:
    // Takes over the printer, which must already be released from GoogleTest's listeners, or both
    // would delete it.
    explicit TestLines(testing::TestEventListener* printer) : _printer(printer) {}

    // The callbacks not overridden here do nothing, which is what drops the header, the suite
    // lines and the summary.
    void OnTestStart(const TestInfo& test) override { _printer->OnTestStart(test); }
    void OnTestPartResult(const testing::TestPartResult& result) override {
        _printer->OnTestPartResult(result);
    }
    void OnTestEnd(const TestInfo& test) override { _printer->OnTestEnd(test); }

private:
    std::unique_ptr<testing::TestEventListener> _printer;
};

// Runs the one test that the parent's filter selects and turns the result into the exit status
// that RunAlone reads: 0 passed, 1 failed, 77 skipped.
int RunAsChild() {
    // A process that the test itself starts would otherwise inherit the variable and take itself
    // for a child.
    unsetenv(kChildVariable);
    auto& listeners = UnitTest::GetInstance()->listeners();
    // Release hands the printer over to the caller, and Append gives its wrapper back to
    // GoogleTest, which deletes it.
    if (auto* printer = listeners.Release(listeners.default_result_printer())) {
        listeners.Append(new TestLines(printer));
    }
    const int status = RUN_ALL_TESTS();
    // RUN_ALL_TESTS returns 0 for a skipped test as well, so the count of skipped tests has to
    // tell it from a pass.
    return status == 0 && UnitTest::GetInstance()->skipped_test_count() > 0 ? kSkipped : status;
}

/// The tests of one suite that are to run.
struct Suite {
    const TestSuite* suite;
    std::vector<const TestInfo*> tests;
};

/// The tests that GoogleTest would run, in order: filtered, sharded and without the disabled ones unless
/// they are asked for. It decides as it lists them, so it lists them where nobody sees.
std::vector<Suite> Selection() {
    const std::string output = GTEST_FLAG_GET(output);
    // With an output set, listing would write the list to that file.
    GTEST_FLAG_SET(output, "");
    GTEST_FLAG_SET(list_tests, true);
    // Text already buffered belongs to the real stdout and has to leave before the descriptor is
    // switched.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDOUT_FILENO);
    close(nowhere);
    [[maybe_unused]] const int listed = RUN_ALL_TESTS();
    // The list must leave the buffer while stdout still leads to /dev/null, or it would appear
    // once stdout is restored.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // Left on, this flag would make the later RUN_ALL_TESTS in main list a single test instead of
    // running it.
    GTEST_FLAG_SET(list_tests, false);
    GTEST_FLAG_SET(output, output);

    std::vector<Suite> selection;
    const UnitTest& unit = *UnitTest::GetInstance();
    for (int index = 0; index < unit.total_test_suite_count(); ++index) {
        Suite suite{unit.GetTestSuite(index), {}};
        for (int test = 0; test < suite.suite->total_test_count(); ++test) {
            // The listing above has set this from the filter, the shard and the disabled tests.
            if (suite.suite->GetTestInfo(test)->should_run())
                suite.tests.push_back(suite.suite->GetTestInfo(test));
        }
        if (!suite.tests.empty()) selection.push_back(std::move(suite));
    }
    return selection;
}

std::string FullName(const TestInfo& test) {
    return std::string(test.test_suite_name()) + "." + test.name();
}

std::string Count(int count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

/// Runs the selection, each test in a child, and prints it as GoogleTest prints a run.
class Runner {
public:
    Runner(std::vector<Suite> selection, const std::vector<std::string>& arguments)
        : _selection(std::move(selection)), _arguments(arguments) {
        // The shard was already applied in Selection. A child that sharded its one test again
        // could find nothing to run: with 2 shards and index 1, the test has number 0, and 0 % 2
        // is not 1.
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view text = *variable;
            if (!text.starts_with("GTEST_TOTAL_SHARDS=") && !text.starts_with("GTEST_SHARD_INDEX=")) {
                _environment.emplace_back(text);
            }
        }
        _environment.push_back(std::string(kChildVariable) + "=1");
    }

    // A negative repeat runs without end, and 0 runs nothing and returns 0. The repeating happens
    // here, since RunChild tells its child to run once.
    int Run() {
        const int repeat = GTEST_FLAG_GET(repeat);
        bool failed = false;
        for (int iteration = 0; repeat < 0 || iteration < repeat; ++iteration) {
            if (repeat != 1 && !_brief)
                std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration + 1);
            // The iteration stands on the right of |=, so it runs even after an earlier failure,
            // which is kept.
            failed |= !RunIteration();
        }
        return failed ? 1 : 0;
    }

private:
    // The last digit of the terminal's colour codes: 30 + 2 = 32 is green.
    enum Colour { kRed = 1, kGreen = 2, kYellow = 3 };

    void Print(Colour colour, const std::string& text) const {
        if (_colour) {
            std::printf("\033[0;3%dm%s\033[m", colour, text.c_str());
        } else {
            std::fputs(text.c_str(), stdout);
        }
    }

    /// ", where GetParam() = 4", as GoogleTest names a test with parameters.
    static std::string Comment(const TestInfo& test) {
        std::string comment;
        if (test.type_param()) comment += std::string("TypeParam = ") + test.type_param();
        if (test.type_param() && test.value_param()) comment += " and ";
        if (test.value_param()) comment += std::string("GetParam() = ") + test.value_param();
        return comment.empty() ? comment : ", where " + comment;
    }

    // The format must take exactly one long long. With times turned off the result is empty, so
    // callers can print it in either case.
    std::string Time(long long milliseconds, const char* format) const {
        if (!_printTime) return "";
        char text[64];
        std::snprintf(text, sizeof text, format, milliseconds);
        return text;
    }

    bool RunIteration() {
        const auto start = std::chrono::steady_clock::now();
        if (!_brief) PrintHeader();
        std::vector<std::pair<const TestInfo*, Outcome>> outcomes;
        for (const Suite& suite : _selection) {
            const std::string count = Count(static_cast<int>(suite.tests.size()), "test");
            if (!_brief) {
                Print(kGreen, "[----------] ");
                std::printf("%s from %s", count.c_str(), suite.suite->name());
                if (suite.suite->type_param())
                    std::printf(", where TypeParam = %s", suite.suite->type_param());
                std::printf("\n");
            }
            const auto suiteStart = std::chrono::steady_clock::now();
            // RunAlone waits for its child, so tests run one at a time and their lines do not mix.
            for (const TestInfo* test : suite.tests) outcomes.emplace_back(test, RunAlone(*test));
            if (!_brief && _printTime) {
                Print(kGreen, "[----------] ");
                std::printf("%s from %s%s\n\n", count.c_str(), suite.suite->name(),
                            Time(MillisecondsSince(suiteStart), " (%lld ms total)").c_str());
            }
        }
        return PrintSummary(outcomes, MillisecondsSince(start));
    }

    int TestCount() const {
        int count = 0;
        for (const Suite& suite : _selection) count += static_cast<int>(suite.tests.size());
        return count;
    }

    void PrintHeader() const {
        if (const std::string filter = GTEST_FLAG_GET(filter); filter != "*") {
            Print(kYellow, "Note: Google Test filter = " + filter + "\n");
        }
        const char* shards = std::getenv("GTEST_TOTAL_SHARDS");
        const char* shard = std::getenv("GTEST_SHARD_INDEX");
        // The index counts from 0, so index 0 of 4 is printed as shard 1 of 4. The variables are
        // still set here, since the constructor leaves them out of the children's copy only.
        if (shards && shard && std::atoi(shards) > 1) {
            Print(kYellow, "Note: This is test shard " + std::to_string(std::atoi(shard) + 1) + " of " +
                               shards + ".\n");
        }
        Print(kGreen, "[==========] ");
        std::printf("Running %s from %s.\n", Count(TestCount(), "test").c_str(),
                    Count(static_cast<int>(_selection.size()), "test suite").c_str());
        Print(kGreen, "[----------] ");
        std::printf("Global test environment set-up.\n");
        std::fflush(stdout);
    }

    /// This binary again, told to run that test alone. Its wait status, or nothing when it cannot start.
    std::optional<int> RunChild(const TestInfo& test) {
        std::vector<std::string> arguments = _arguments;
        // These come last, since a later flag overrides an earlier one, so the caller's own filter
        // and repeat do not count in the child.
        arguments.push_back("--gtest_filter=" + FullName(test));
        arguments.push_back("--gtest_repeat=1");
        // The pointers lead into the strings of arguments and _environment, which must not change
        // until execve has read them. Both arrays end with the null pointer that execve needs, and
        // are built before the fork, so the child has nothing to allocate.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& variable : _environment) envp.push_back(variable.data());
        envp.push_back(nullptr);

        // Text still buffered here would otherwise appear after the child's own lines when stdout
        // is a file or a pipe.
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t child = fork();
        if (child < 0) return std::nullopt;
        if (child == 0) {
            // Sends the child SIGTERM when this process dies, so that a test does not run on
            // alone. The setting survives execve.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // This path leads to the running binary whatever argv[0] or the working directory is.
            // execve returns only when it fails.
            execve("/proc/self/exe", argv.data(), envp.data());
            // Unlike exit, _exit runs no exit handlers and flushes no buffers copied from the
            // parent.
            _exit(kCannotStart);
        }
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotStart) return std::nullopt;
        return status;
    }

    /// The child prints the test's lines, and this process the end that the child did not reach.
    Outcome RunAlone(const TestInfo& test) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<int> status = RunChild(test);
        // With one of these three statuses the child is taken to have printed the result line
        // itself, so nothing is added.
        if (status && WIFEXITED(*status)) {
            if (WEXITSTATUS(*status) == 0) return Outcome::Passed;
            if (WEXITSTATUS(*status) == kSkipped) return Outcome::Skipped;
            if (WEXITSTATUS(*status) == 1) return Outcome::Failed;
        }
        if (!status) {
            std::printf("The test's process could not be started.\n");
        } else if (WIFSIGNALED(*status)) {
            const int signal = WTERMSIG(*status);
            // The abbreviation lacks SIG and is null for a signal it does not know, which is then
            // printed by its number. An abort prints as "SIGABRT (Aborted)".
            const char* name = sigabbrev_np(signal);
            std::printf(
                "The test's process was killed by %s (%s).\n",
                name ? ("SIG" + std::string(name)).c_str() : ("signal " + std::to_string(signal)).c_str(),
                strsignal(signal));
        } else {
            // Reached when a test ends its process itself, as exit(3) does.
            std::printf("The test's process ended with exit status %d.\n", WEXITSTATUS(*status));
        }
        Print(kRed, "[  FAILED  ] ");
        std::printf("%s%s%s\n", FullName(test).c_str(), Comment(test).c_str(),
                    Time(MillisecondsSince(start), " (%lld ms)").c_str());
        std::fflush(stdout);
        return Outcome::Failed;
    }

    /// Whether all passed.
    bool PrintSummary(const std::vector<std::pair<const TestInfo*, Outcome>>& outcomes,
                      long long milliseconds) const {
        const auto count = [&](Outcome outcome) {
            return static_cast<int>(
                std::ranges::count(outcomes, outcome, &std::pair<const TestInfo*, Outcome>::second));
        };
        const auto list = [&](Outcome outcome, Colour colour, const char* label, bool withComment) {
            for (const auto& [test, itsOutcome] : outcomes) {
                if (itsOutcome != outcome) continue;
                Print(colour, label);
                std::printf("%s%s\n", FullName(*test).c_str(), withComment ? Comment(*test).c_str() : "");
            }
        };

        if (!_brief) {
            Print(kGreen, "[----------] ");
            std::printf("Global test environment tear-down\n");
        }
        Print(kGreen, "[==========] ");
        std::printf("%s from %s ran.%s\n", Count(TestCount(), "test").c_str(),
                    Count(static_cast<int>(_selection.size()), "test suite").c_str(),
                    Time(milliseconds, " (%lld ms total)").c_str());
        Print(kGreen, "[  PASSED  ] ");
        std::printf("%s.\n", Count(count(Outcome::Passed), "test").c_str());
        if (const int skipped = count(Outcome::Skipped); skipped > 0) {
            Print(kGreen, "[  SKIPPED ] ");
            std::printf("%s%s\n", Count(skipped, "test").c_str(), _brief ? "." : ", listed below:");
            if (!_brief) list(Outcome::Skipped, kGreen, "[  SKIPPED ] ", false);
        }
        const int failed = count(Outcome::Failed);
        if (failed > 0 && !_brief) {
            Print(kRed, "[  FAILED  ] ");
            std::printf("%s, listed below:\n", Count(failed, "test").c_str());
            list(Outcome::Failed, kRed, "[  FAILED  ] ", true);
            std::printf("\n%2d FAILED %s\n", failed, failed == 1 ? "TEST" : "TESTS");
        }
        // The listing in Selection also settled which disabled tests match the filter and shard,
        // so this count is known although no test ran in this process.
        const int disabled = UnitTest::GetInstance()->reportable_disabled_test_count();
        if (disabled > 0 && !GTEST_FLAG_GET(also_run_disabled_tests)) {
            if (failed == 0) std::printf("\n");
            Print(kYellow, "  YOU HAVE " + std::to_string(disabled) + " DISABLED " +
                               (disabled == 1 ? "TEST" : "TESTS") + "\n\n");
        }
        std::fflush(stdout);
        return failed == 0;
    }

    std::vector<Suite> _selection;
    // The command line as given, with the program's name first, to which RunChild adds its own
    // flags.
    std::vector<std::string> _arguments;
    std::vector<std::string> _environment;
    bool _colour = testing::internal::ShouldUseColor(isatty(STDOUT_FILENO) != 0);
    bool _brief = GTEST_FLAG_GET(brief);
    bool _printTime = GTEST_FLAG_GET(print_time);
};

} // namespace

int main(int argc, char** argv) {
    // Copied first, since InitGoogleMock removes the flags it knows from argv, and the children
    // need them.
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    // Checked only after InitGoogleMock, which has read the parent's filter from the arguments.
    if (std::getenv(kChildVariable)) return RunAsChild();
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    std::vector<Suite> selection = Selection();
    // A single test has no other to share the process with, so it runs here.
    if (selection.empty() || (selection.size() == 1 && selection.front().tests.size() == 1))
        return RUN_ALL_TESTS();

    // Each child would write the same file.
    const std::string output = GTEST_FLAG_GET(output);
    // A value that ends in a slash names a folder, in which GoogleTest picks a file name that is
    // not yet taken.
    if (!output.empty() && !output.ends_with('/')) {
        std::fprintf(stderr,
                     "--gtest_output=%s would be written by each test's own process in turn. Name a folder, "
                     "as in --gtest_output=xml:reports/, for a report of each test.\n",
                     output.c_str());
        return 1;
    }
    return Runner(std::move(selection), arguments).Run();
}
