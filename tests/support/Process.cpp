/*
 * Runs another program in a temporary folder, with its standard streams bound to files there, and
 * polls for its end. The constructor does all that allocates before it forks, so the child only
 * makes system calls until it turns into the program. IsRunning collects the exit status once and
 * keeps it; Signal, Wait and the destructor rely on it.
 */
#include "tests/support/Process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr int kCannotRun = 127;

/// Has env(1) change the variables, since a forked child may not allocate.
std::vector<std::string> WithEnvironment(std::vector<std::string> command,
                                         const Process::Environment& changes) {
    for (const auto& [name, value] : changes) {
        // Each change goes in front of the last: A=1 and a removed B give "env --unset=B env A=1
        // command".
        command.insert(command.begin(), {"env", value ? name + "=" + *value : "--unset=" + name});
    }
    return command;
}

void Redirect(int stream, const char* file, int flags) {
    // The opened descriptor closes on exec, but the copy that dup2 makes does not, so the new
    // program keeps just the stream.
    dup2(open(file, flags | O_CLOEXEC, S_IRUSR | S_IWUSR), stream);
}

} // namespace

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

Process::Process(std::vector<std::string> command, const Environment& environment, std::string_view input) {
    _folder.Write("input", input);
    command = WithEnvironment(std::move(command), environment);
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    _id = fork();
    if (_id < 0) throw std::runtime_error("No process can be started");
    if (_id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (chdir(_folder.Path().c_str()) != 0) _exit(kCannotRun);
    Redirect(STDIN_FILENO, "input", O_RDONLY);
    Redirect(STDOUT_FILENO, "output", O_WRONLY | O_CREAT);
    Redirect(STDERR_FILENO, "errors", O_WRONLY | O_CREAT);
    execvp(words.front(), words.data());
    // Reached only when execvp fails. _exit skips the exit handlers that the child has inherited
    // from the test.
    _exit(kCannotRun);
}

Process::~Process() {
    Signal(SIGTERM);
    if (!Eventually([this] { return !IsRunning(); })) Signal(SIGKILL);
}

bool Process::IsRunning() {
    int status = 0;
    // Once waitpid has collected the child, its number may go to another process, so a stored
    // status is looked at first. An exit with 3 is kept as 3, an end by SIGKILL as -9.
    if (!_status && waitpid(_id, &status, WNOHANG) == _id) {
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return !_status;
}

void Process::Signal(int signal) {
    if (IsRunning()) kill(_id, signal);
}

int Process::Wait(std::chrono::seconds patience) {
    if (!Eventually([this] { return !IsRunning(); }, patience))
        throw std::runtime_error("The process does not end");
    return *_status;
}

} // namespace Testing
