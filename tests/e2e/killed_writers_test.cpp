// The program's own writers of settings, notes, the composer's unsaved text, schedules and
// day marks, run over and over in a child process that is killed with SIGKILL at random
// moments. After every kill each file must read back whole, holding either the last save the
// child finished or the one it was in the middle of; anything else left in the folder may only
// be a writer's temporary file.

#include "calendar/day_marks.h"
#include "calendar/schedule_store.h"
#include "core/profile_file.h"
#include "core/settings_store.h"
#include "core/shared_state.h"
#include "core/temporary_files.h"
#include "notes/note_text_file.h"
#include "notes/unsaved_texts.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumika {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

constexpr int Rounds = 240;
constexpr DayDate Day{2026, 12, 21};

// A text of a size that changes from version to version (a torn copy of one cannot pass for
// another), with CP932 characters and line breaks in it.
std::string TextOf(int version, const std::string& what) {
    std::string t = what + " " + std::to_string(version) + "\n";
    const int lines = 1 + (version * 37) % 160;
    for (int i = 0; i < lines; ++i)
        t += "第" + std::to_string(i) + "行 あいうえお漢字カナ " + std::to_string(version) + "\n";
    return t;
}

// One kind of file: how the program saves a version of it, and what its reader makes of it.
struct Subject {
    std::string name;
    std::string file; // inside the home folder
    std::function<void(const std::string& dir, int version)> save;
    std::function<std::string(const std::string& dir)> read;
    std::function<std::string(int version)> expected; // what `read` gives for a version
};

std::string SettingsSummary(const SharedState& s) {
    return s.CharacterName + "|" + s.soundPath(PopupKind::Alarm) + "|" +
           s.soundPath(PopupKind::Break) + "|" + s.soundPath(PopupKind::WeeklyCall) + "|" +
           s.soundPath(PopupKind::AnnualCall) + "|" +
           std::to_string(s.settings.pictureSizedWindow());
}

SharedState SettingsOf(int version) {
    SharedState s;
    s.CharacterName = "ルミカ" + std::to_string(version);
    const std::string tail(static_cast<std::size_t>(version % 900), 'x');
    s.soundPath(PopupKind::Alarm) = "/音/alarm" + std::to_string(version) + tail + ".wav";
    s.soundPath(PopupKind::Break) = "/snd/break" + std::to_string(version) + ".wav";
    s.soundPath(PopupKind::WeeklyCall) = "/snd/weekly" + tail + ".wav";
    s.soundPath(PopupKind::AnnualCall) = "/snd/annual" + std::to_string(version) + ".wav";
    s.settings.set(Option::PictureSizedWindow, version % 2 == 1);
    return s;
}

std::string MarksOf(int version) {
    std::string m(MonthMarksLength, '0');
    for (int day = 1; day <= 31; ++day)
        m = WithDayMark(m, day, (version + day) % 4, (version * 3 + day) % 4);
    return m;
}

std::vector<Subject> Subjects() {
    std::vector<Subject> out;
    out.push_back(
        {"settings", "LUMIKAP.INI",
         [](const std::string& dir, int v) {
             // As the settings dialog's OK does it: the whole file, read and rewritten.
             ProfileFile ini = ProfileFile::Load(dir + "LUMIKAP.INI");
             WriteOptions(SettingsOf(v), ini);
             ini.setInt("Sample_FormPos1", "LEFT", v % 5000);
             (void)ini.save();
         },
         [](const std::string& dir) {
             const ProfileFile ini = ProfileFile::Load(dir + "LUMIKAP.INI");
             SharedState s;
             LoadOptions(s, ini);
             return SettingsSummary(s) + "|" +
                    std::to_string(ini.getInt("Sample_FormPos1", "LEFT", -1));
         },
         [](int v) { return SettingsSummary(SettingsOf(v)) + "|" + std::to_string(v % 5000); }});
    out.push_back(
        {"note", "PST1.INI",
         [](const std::string& dir, int v) {
             (void)WriteNoteTextFile(NoteTextPath(dir, 1), TextOf(v, "note"));
         },
         [](const std::string& dir) { return ReadNoteTextFile(NoteTextPath(dir, 1)).valueOr({}); },
         [](int v) { return TextOf(v, "note"); }});
    out.push_back({"unsaved", "UNSAVED.TXT",
                   [](const std::string& dir, int v) {
                       (void)WriteUnsavedTexts(UnsavedTextsPath(dir),
                                               {TextOf(v, "composer"), 2, TextOf(v + 1, "edit")});
                   },
                   [](const std::string& dir) {
                       const UnsavedTexts t = ReadUnsavedTexts(UnsavedTextsPath(dir)).valueOr({});
                       return t.composer + "|" + std::to_string(t.editorSlot) + "|" + t.editor;
                   },
                   [](int v) { return TextOf(v, "composer") + "|2|" + TextOf(v + 1, "edit"); }});
    out.push_back(
        {"schedule", "DAY/20261221.DAY",
         [](const std::string& dir, int v) {
             (void)ScheduleStore(dir).save(Day, {v % 10, (v / 10) % 10, 3, TextOf(v, "schedule")});
         },
         [](const std::string& dir) {
             const Result<Schedule> s = ScheduleStore(dir).read(Day);
             if (!s)
                 return std::string("(none)");
             return std::to_string(s->fontCode) + std::to_string(s->textColourCode) +
                    std::to_string(s->backColourCode) + s->text;
         },
         [](int v) {
             return std::to_string(v % 10) + std::to_string((v / 10) % 10) + "3" +
                    TextOf(v, "schedule");
         }});
    out.push_back({"marks", DayMarkFile,
                   [](const std::string& dir, int v) {
                       // December changes; the months around it must stay as they were.
                       DayMarkStore(dir).write(2026, 12, MarksOf(v));
                   },
                   [](const std::string& dir) {
                       const DayMarkStore store(dir);
                       auto marks = [&](int year, int month) {
                           return store.read(year, month).valueOr("(unreadable)");
                       };
                       return marks(2026, 11) + "|" + marks(2026, 12) + "|" + marks(2027, 1);
                   },
                   [](int v) { return MarksOf(-1) + "|" + MarksOf(v) + "|" + MarksOf(-2); }});
    return out;
}

// A folder in memory where there is one: the expected bytes of each version are made there, so
// that making them costs no flushes to a disk the rounds are already busy with.
class ReferenceDir {
public:
    ReferenceDir() {
        std::string tmpl = "/dev/shm/lumika-reference-XXXXXX";
        if (mkdtemp(tmpl.data()))
            path_ = tmpl + "/";
        else
            path_ = fallback_.path();
    }
    ~ReferenceDir() {
        if (path_ != fallback_.path())
            fs::remove_all(path_);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

private:
    TempDir fallback_;
    std::string path_;
};

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Saves every subject in turn, version after version, telling the parent over `ack` after each
// save returns: the subject's index and the version it now holds. Never returns.
[[noreturn]] void SaveForever(const std::vector<Subject>& subjects, const std::string& dir,
                              int firstVersion, int ack) {
    const std::int32_t ready[2] = {-1, 0}; // before the first save: the kill is timed from here
    if (::write(ack, ready, sizeof ready) != static_cast<ssize_t>(sizeof ready))
        _exit(3);
    for (int v = firstVersion;; ++v) {
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            subjects[i].save(dir, v);
            const std::int32_t msg[2] = {static_cast<std::int32_t>(i), v};
            if (::write(ack, msg, sizeof msg) != static_cast<ssize_t>(sizeof msg))
                _exit(3);
        }
    }
}

// The files a writer left behind: ".<name>.lumika-XXXXXX" beside one of the subjects' files.
bool IsWritersTemporary(const fs::path& p, const std::vector<Subject>& subjects,
                        const std::string& dir) {
    for (const Subject& s : subjects) {
        const fs::path file = dir + s.file;
        if (p.parent_path() == file.parent_path() && IsOurTemporaryName(p.filename().string()) &&
            p.filename().string().rfind("." + file.filename().string() + ".", 0) == 0)
            return true;
    }
    return false;
}

TEST(KilledWriters, EveryFileHoldsTheOldOrTheNewSave) {
    const std::vector<Subject> subjects = Subjects();
    TempDir home;
    ReferenceDir reference;

    // Version 0 of everything, and the months around December for the marks.
    for (const std::string& dir : {home.path(), reference.path()}) {
        DayMarkStore(dir).write(2026, 11, MarksOf(-1));
        DayMarkStore(dir).write(2027, 1, MarksOf(-2));
        for (const Subject& s : subjects)
            s.save(dir, 0);
    }
    // What the file of a version holds byte for byte, saved in a folder of its own.
    auto referenceBytes = [&](const Subject& s, int v) {
        s.save(reference.path(), v);
        return Bytes(reference.file(s.file));
    };

    // One pass over every subject where the child saves, timed, so that kills spread over
    // whole passes.
    const auto t0 = std::chrono::steady_clock::now();
    for (const Subject& s : subjects)
        s.save(home.path(), 0);
    const auto pass = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - t0);
    // On a loaded machine the child saves slower than that pass: a round whose kill came
    // before any save widens the range, so that the kills still spread over whole passes.
    int maxDelayUs = static_cast<int>(std::max<long long>(200, 2 * pass.count()));
    const int widest = 100 * maxDelayUs;

    std::mt19937 random(20261221); // the same kill moments each run, as far as timing allows
    std::vector<int> onDisk(subjects.size(), 0);
    int saves = 0, midWrite = 0, temporaries = 0;
    for (int round = 1; round <= Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int first = round * 100000;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(subjects, home.path(), first, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::int32_t msg[2];
        ASSERT_EQ(::read(pipeFds[0], msg, sizeof msg), static_cast<ssize_t>(sizeof msg));
        ASSERT_EQ(msg[0], -1) << "the child did not say it was ready first";
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelayUs)(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended on its own: status " << status;

        std::vector<int> acked(subjects.size(), -1);
        int roundSaves = 0;
        while (::read(pipeFds[0], msg, sizeof msg) == static_cast<ssize_t>(sizeof msg)) {
            acked[static_cast<std::size_t>(msg[0])] = msg[1];
            ++roundSaves;
        }
        ::close(pipeFds[0]);
        saves += roundSaves;
        if (roundSaves == 0)
            maxDelayUs = std::min(widest, maxDelayUs * 2);

        for (std::size_t i = 0; i < subjects.size(); ++i) {
            const Subject& s = subjects[i];
            SCOPED_TRACE(s.name);
            // The old content is the last finished save; the new one the save that came next.
            const int old = acked[i] >= 0 ? acked[i] : onDisk[i];
            const int next = acked[i] >= 0 ? acked[i] + 1 : first;
            const std::string bytes = Bytes(home.file(s.file));
            int holds = -1;
            if (bytes == referenceBytes(s, old))
                holds = old;
            else if (bytes == referenceBytes(s, next))
                holds = next;
            ASSERT_NE(holds, -1) << "the file is neither version " << old << " nor " << next << " ("
                                 << bytes.size() << " bytes)";
            ASSERT_EQ(s.read(home.path()), s.expected(holds));
            if (holds == next)
                ++midWrite;
            onDisk[i] = holds;
        }

        std::set<std::string> known;
        for (const Subject& s : subjects)
            known.insert(home.file(s.file));
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(home.path())) {
            if (e.is_directory() || known.count(e.path().string()))
                continue;
            ASSERT_TRUE(IsWritersTemporary(e.path(), subjects, home.path()))
                << "an unexpected file was left: " << e.path();
            ++temporaries;
            fs::remove(e.path()); // so that each round counts only its own
        }
    }
    // The kills fell among the saves, not all before the first one.
    EXPECT_GT(saves, Rounds);
    std::cout << Rounds << " kills over " << saves << " finished saves; " << midWrite
              << " files caught between their rename and the child's report; " << temporaries
              << " temporaries left by a killed save\n";
}

} // namespace
} // namespace lumika
