/*
 * Checks that saved progress survives restarts, kills, garbage in its file, failing writes and
 * read-only folders. Values set through Prefs are stored at the end of a frame or when the engine
 * shuts down; Restart shows what a new engine makes of them, while OnDisk reads the file itself.
 * Several tests change the state of the whole process, such as its user or its limits, and must
 * put it back before they go on.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Storage/Prefs.h"
#include "platform/Storage/PrefsFile.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// While it lives, file permissions bind this process even if root started it.
class Unprivileged {
public:
    // Only root needs to change its user, and only root could; for anybody else the first half
    // already holds.
    Unprivileged() { EXPECT_TRUE(_user != 0 || seteuid(kNobody) == 0); }
    ~Unprivileged() { EXPECT_EQ(seteuid(_user), 0); }

private:
    static constexpr uid_t kNobody = 65534;

    const uid_t _user = geteuid();
};

class StorageTest : public EngineTest {
protected:
    void Restart() {
        // A second engine on the same folder is refused, so the running one has to go first.
        engine.reset();
        engine.emplace(EngineOptions{.dataFolder = folder.Path()});
    }

    Prefs::Entries OnDisk() const { return PrefsFile(folder.Path() / "prefs.db").Read(); }

    /// Buys in every frame until it is killed, and writes to `signal` once the first purchase is stored.
    [[noreturn]] void BuyForever(int signal) {
        Restart();
        for (bool isFirst = true;; isFirst = false) {
            const int bought = Prefs::GetInt("bought") + 1;
            // All three values carry the same number, so a frame stored in part would show as a
            // mismatch. The long receipt stretches the write and gives a kill the chance to land
            // inside it.
            Prefs::SetInt("bought", bought);
            Prefs::SetString("receipt", std::string(20000, 'x') + std::to_string(bought));
            Prefs::SetInt("money", -bought);
            Frames();
            // Leaves by _exit, as this runs in a forked child that must not run the exit handlers
            // it shares with the test.
            if (isFirst && write(signal, "!", 1) != 1) _exit(1);
        }
    }
};

TEST_F(StorageTest, ValuesKeepTheirTypeAcrossARestart) {
    Prefs::SetInt("level", -7);
    Prefs::SetFloat("money", 3.0f);
    Prefs::SetString("it's; odd", "12");
    Prefs::SetInt("gone", 1);
    Frames();
    // No frame follows the deletion, so it is the shutdown that has to store it.
    Prefs::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Prefs::All(), (Prefs::Entries{{"level", -7}, {"money", 3.0f}, {"it's; odd", "12"}}));
    // A float is not converted when asked for as an int: the fallback 5 comes back, not 3.
    EXPECT_EQ(Prefs::GetInt("money", 5), 5);
    Prefs::DeleteAll();
    Frames();
    EXPECT_THAT(OnDisk(), IsEmpty());
}

TEST_F(StorageTest, EachFramesWritesAreWholeOrAbsentAfterAKill) {
    int boughtBefore = 0;
    for (int round = 0; round < 25; ++round) {
        // A fork copies only the calling thread, so no engine may be running at that moment; the
        // child starts its own.
        engine.reset();
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t buyer = fork();
        if (buyer == 0) BuyForever(started[1]);
        // With this end closed here, the read below returns if the child dies early instead of
        // waiting for good.
        close(started[1]);
        char mark = 0;
        EXPECT_EQ(read(started[0], &mark, 1), 1);
        close(started[0]);
        // The delay grows from 0 to about 7.6 milliseconds over the rounds, so the kills strike at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(317 * round));
        kill(buyer, SIGKILL);
        waitpid(buyer, nullptr, 0);

        Restart();
        const int bought = Prefs::GetInt("bought");
        // Also compares with the round before: each child must have picked up the stored count and
        // added to it.
        EXPECT_GT(bought, std::exchange(boughtBefore, bought));
        EXPECT_EQ(Prefs::GetInt("money"), -bought);
        EXPECT_TRUE(Prefs::GetString("receipt").ends_with("x" + std::to_string(bought)));
    }
    EXPECT_THAT(log.Lines(Log::Level::Warning), IsEmpty());
}

TEST_F(StorageTest, AGarbageStoreIsSetAsideEachTime) {
    const std::string garbage(5000, '?');
    // The garbage of the second round gets the next number and does not replace what was set aside
    // first.
    for (const char* aside : {"prefs.db.unreadable-1", "prefs.db.unreadable-2"}) {
        engine.reset();
        folder.Write("prefs.db", garbage);
        Restart();
        EXPECT_THAT(Prefs::All(), IsEmpty());
        EXPECT_EQ(std::filesystem::file_size(folder.Path() / aside), garbage.size());
        EXPECT_TRUE(log.Contains(aside));

        Prefs::SetInt("level", 1);
        Frames();
        EXPECT_EQ(OnDisk(), Prefs::All());
    }
}

TEST_F(StorageTest, AFailingWriteIsReportedOnceAndMadeUpForLater) {
    Prefs::SetInt("level", 1);
    Frames();

    // A limit on the size of files makes writes fail as on a full disk.
    rlimit plenty{};
    getrlimit(RLIMIT_FSIZE, &plenty);
    // Only the soft limit drops to zero. The hard one stays, as without privileges it could not be
    // raised again.
    const rlimit none{0, plenty.rlim_max};
    // Writing past the limit would otherwise end the process by this signal; ignored, it makes the
    // write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    Prefs::SetInt("level", 2);
    Wait(5.0f);
    setrlimit(RLIMIT_FSIZE, &plenty);
    EXPECT_EQ(OnDisk(), (Prefs::Entries{{"level", 1}}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Progress cannot be saved")));

    // Nothing is set again, so the store has to retry the pending value by itself.
    Wait(2.0f);
    EXPECT_EQ(OnDisk(), (Prefs::Entries{{"level", 2}}));
}

TEST_F(StorageTest, AReadOnlyFolderGivesItsProgressAndIsLeftAsItWas) {
    namespace fs = std::filesystem;
    Prefs::SetInt("level", 7);
    engine.reset();
    for (const auto& file : fs::directory_iterator(folder.Path())) fs::permissions(file, fs::perms{0444});
    fs::permissions(folder.Path(), fs::perms{0555});

    {
        // The engine is ended within this scope, so that its last attempt to save also meets the
        // read-only folder.
        const Unprivileged player;
        Restart();
        EXPECT_EQ(Prefs::GetInt("level"), 7);
        Prefs::SetInt("level", 8);
        Wait(5.0f);
        // Play goes on with the new value in memory even though it cannot be stored.
        EXPECT_EQ(Prefs::GetInt("level"), 8);
        engine.reset();
    }
    fs::permissions(folder.Path(), fs::perms::owner_all);

    EXPECT_THAT(log.Lines(Log::Level::Warning), ElementsAre(HasSubstr("without a log file")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Progress cannot be saved")));
    EXPECT_EQ(OnDisk(), (Prefs::Entries{{"level", 7}}));
}

TEST_F(StorageTest, ASecondInstanceIsRefused) {
    // The fixture's own engine is already using this folder.
    EXPECT_THAT([this] { Engine second({.dataFolder = folder.Path()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

} // namespace
} // namespace Testing
