// The last way out: whatever ends the process says why, takes the lock and the socket away and
// ends with status 1, never by the signal (so without a core dump).
#include "adapters/fatal_exit.h"
#include "temp_dir.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <unistd.h>

using namespace lumika;

namespace {

namespace fs = std::filesystem;

struct Ending {
    const char* what;
    std::function<void()> end;
    const char* said; // what stderr ends with (a regular expression)
};

TEST(FatalExit, EveryWayOutSaysWhyRemovesTheLockAndTheSocketAndExitsWithOne) {
    const Ending endings[] = {
        {"asked", [] { FatalExit("テスト"); }, "Lumika は続けられないため終了します。テスト"},
        {"abort", [] { std::abort(); }, "終了します。ライブラリが処理を続けられなくなりました。"},
        {"trap", [] { std::raise(SIGTRAP); },
         "終了します。ライブラリが処理を続けられなくなりました。"},
        {"Qt fatal", [] { qFatal("broken"); }, "broken\n.*終了します。Qt がこれ以上動けません。"},
        {"Qt's thread not started",
         [] {
             qWarning("QThread::start: Thread creation error (Resource temporarily unavailable)");
         },
         "終了します。スレッドを作れませんでした"},
        {"display lost",
         [] { qWarning("The X11 connection broke (error 1). Did the X11 server die?"); },
         "終了します。画面（X サーバー）との接続が切れました。"},
        {"exception",
         [] {
             try {
                 throw std::runtime_error("lost");
             } catch (...) {
                 std::terminate(); // as for an exception that leaves a slot
             }
         },
         "lost\nLumika は続けられないため終了します。処理されない例外が起きました。"},
    };
    for (const Ending& e : endings) {
        const lumika::testing::TempDir dir;
        const std::string lock = dir.file("lumika.lock"), socket = dir.file("lumika.socket");
        dir.write("lumika.lock", "1\n");
        dir.write("lumika.socket", "");
        EXPECT_EXIT(
            {
                InstallFatalExit();
                SetFatalExitFiles(lock, socket);
                e.end();
                std::_Exit(0); // never reached
            },
            ::testing::ExitedWithCode(1), e.said)
            << e.what;
        EXPECT_FALSE(fs::exists(lock)) << e.what;
        EXPECT_FALSE(fs::exists(socket)) << e.what;
    }
}

std::string savedMark; // where the display-lost save of the next test leaves its mark

TEST(FatalExit, TheDisplayLostSaveRunsOnceBeforeTheEnd) {
    const lumika::testing::TempDir dir;
    savedMark = dir.file("saved");
    EXPECT_EXIT(
        {
            InstallFatalExit();
            SetDisplayLostSave([] { std::ofstream(savedMark, std::ios::app) << "saved\n"; });
            qWarning("The X11 connection broke (error 1). Did the X11 server die?");
            std::_Exit(0); // never reached
        },
        ::testing::ExitedWithCode(1), "接続が切れました");
    EXPECT_EQ(dir.read("saved"), "saved\n");
}

TEST(FatalExit, FilesClearedWithTheOrderlyReleaseStay) {
    const lumika::testing::TempDir dir;
    const std::string lock = dir.file("lumika.lock");
    dir.write("lumika.lock", "1\n");
    EXPECT_EXIT(
        {
            SetFatalExitFiles(lock, "");
            ClearFatalExitFiles(); // another Lumika may hold it by now
            FatalExit("テスト");
        },
        ::testing::ExitedWithCode(1), "テスト");
    EXPECT_TRUE(fs::exists(lock));
}

TEST(Deadline, CancellingOneLeavesAnotherRunning) {
    StartDeadline(100, "the first");
    CancelDeadline("another"); // not its own: the alarm stays
    EXPECT_GT(::alarm(100), 0u);
    CancelDeadline("the first");
    EXPECT_EQ(::alarm(0), 0u);
}

} // namespace
