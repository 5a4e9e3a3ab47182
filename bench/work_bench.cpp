// The work that grows with what the user has: a Timer8 check with all 60 reminder entries on,
// reading a month of schedules, opening the kept-files list at 10 000 files, unpacking a 5 MB
// LZH archive (unpack_vs_lha.sh times larger ones beside the lhasa tool).

#include "adapters/lha_archiver.h"
#include "calendar/schedule_store.h"
#include "lzh_writer.h"
#include "main/files_panel_list.h"
#include "temp_dir.h"
#include "timekeeping_rig.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

using namespace lumika;
using namespace lumika::testing;

namespace {

// The clock starts at 12:00:10 and the entries begin at 13:01, 14:01 and 15:01, so none is due at
// that moment: the figure is for looking through the entries.
void Timer8TickWithEveryEntryOn(benchmark::State& st) {
    TimekeepingRig r(At(2026, 12, 20, 12, 0, 10));
    for (int i = 1; i <= ReminderTable::Entries; ++i) {
        ReminderEntry& b = r.state.reminders[ReminderKind::Breaks].entry(i);
        b.on = true;
        b.at = TimeOfDay{13, i};
        ReminderEntry& w = r.state.reminders[ReminderKind::Weekly].entry(i);
        w.on = true;
        w.at = TimeOfDay{14, i};
        // Spreads the entries over weekdays 1 to 7: entry 1 gets 2, entry 6 gets 7 and entry 7
        // gets 1.
        w.weekday = static_cast<Weekday>(i % 7 + 1);
        ReminderEntry& a = r.state.reminders[ReminderKind::Annual].entry(i);
        a.on = true;
        a.date = EntryDate{2026, 12, 20}; // today: every entry is looked at
        a.at = TimeOfDay{15, i};
    }
    r.start();
    for (auto _ : st)
        r.keeping->timer8Tick();
}
BENCHMARK(Timer8TickWithEveryEntryOn);

// One iteration is 31 reads, so the time reported is for the whole month. The saves come before
// the timed loop and are not counted.
void MonthOfSchedules(benchmark::State& st) {
    TempDir home;
    const ScheduleStore store(home.path());
    for (int day = 1; day <= 31; ++day)
        store.save({2026, 12, day}, {1, 2, 3, "予定 " + std::to_string(day) + "\n会議室 B"});
    for (auto _ : st)
        for (int day = 1; day <= 31; ++day)
            benchmark::DoNotOptimize(store.read({2026, 12, day}));
}
BENCHMARK(MonthOfSchedules);

void KeptFilesPanelOpens(benchmark::State& st) {
    TempDir home;
    // The closing slash matters: file names are appended to this string directly below.
    const std::string kept = home.file("FILE_X/");
    std::filesystem::create_directory(kept);
    for (int i = 0; i < st.range(0); ++i)
        std::ofstream(kept + "kept" + std::to_string(i) + ".txt") << i;
    FilesPanelList list(nullptr);
    list.resize(82, 96);
    // The same list is filled again in each round; building the widget and the files is not timed.
    for (auto _ : st) {
        list.rows().listFolder(kept);
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(KeptFilesPanelOpens)->Arg(100)->Arg(10000)->Arg(30000);

// Five entries of 1 << 20 bytes, 5,242,880 in all, each a run of one letter from 'a' to 'e'.
std::string FiveMegabyteArchive() {
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < 5; ++i)
        entries.emplace_back("DATA\\PART" + std::to_string(i) + ".BIN",
                             std::string(1 << 20, static_cast<char>('a' + i)));
    return MakeStoredLzh(entries);
}

void UnpackFiveMegabytes(benchmark::State& st) {
    TempDir dir;
    // The temporary stream closes at the end of this statement, so the archive is complete on disk
    // before the first extract.
    std::ofstream(dir.file("big.lzh"), std::ios::binary) << FiveMegabyteArchive();
    LhaArchiver archiver;
    int round = 0;
    for (auto _ : st) {
        // Each round unpacks into a folder name of its own, so no round meets files left by
        // another.
        const std::string target = dir.file("out" + std::to_string(round++) + "/");
        benchmark::DoNotOptimize(archiver.extract(dir.file("big.lzh"), target, {}));
        // Deleting the output is kept off the clock, and keeps the disk from filling by some 5 MB
        // a round.
        st.PauseTiming();
        std::filesystem::remove_all(target);
        st.ResumeTiming();
    }
}
BENCHMARK(UnpackFiveMegabytes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed; offscreen
    // lets the list widget work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
