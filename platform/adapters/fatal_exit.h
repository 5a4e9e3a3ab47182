#pragma once
// The last way out. When the program cannot go on (a fatal error of Qt or of a library, an
// exception nobody caught, an abort, a crash, a SIGTERM whose orderly end did not finish in
// time) it says so on stderr, removes its single-instance lock and socket, so that the next
// start does not take them for a running Lumika's, and ends with status 1, without a core dump.

#include <string>

namespace lumika {

// Installs the handlers: Qt's fatal messages, its word that a thread could not be started
// (whoever waits for that thread would wait for ever) and that the display was lost,
// std::terminate, and the signals of a process that cannot go on (SIGABRT, SIGTRAP and SIGALRM;
// SIGSEGV, SIGBUS, SIGILL and SIGFPE too, unless a sanitizer reports those).
void InstallFatalExit();

inline constexpr const char* NoThreadMessage =
    "スレッドを作れませんでした（メモリーかスレッドの数が上限に達しています）。";

// Said when the X server's connection is lost, which Qt ends the process for.
inline constexpr const char* DisplayLostMessage = "画面（X サーバー）との接続が切れました。";

// Run once when the display is lost, before the process ends: it writes what is still only in
// the windows. Main thread only (Qt tells of the loss there).
void SetDisplayLostSave(void (*save)());

// The files the fatal exit removes; cleared once the lock is given up in the orderly way.
void SetFatalExitFiles(const std::string& lock, const std::string& socket);
void ClearFatalExitFiles();

// Says `why` (after a sentence of its own) on stderr, removes the files and ends the process.
// Safe inside a signal handler.
[[noreturn]] void FatalExit(const char* why);

// A wait that may never end (a library's thread that could not start): the process ends
// through FatalExit(why) unless CancelDeadline(why) comes within `seconds`. One deadline runs
// at a time; a later one replaces it. Safe inside a signal handler.
void StartDeadline(unsigned seconds, const char* why);
void CancelDeadline(const char* why);

// From a handler of SIGTERM and its kind: the process ends through FatalExit unless the orderly
// end is over within this many seconds.
inline constexpr unsigned OrderlyEndSeconds = 5;
void StartOrderlyEndDeadline();

} // namespace lumika
