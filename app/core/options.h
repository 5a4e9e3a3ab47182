#pragma once
// The on/off options of LUMIKAP.INI as one table: where each is kept, its default for a fresh
// installation, the settings dialog's check box that shows it, and who reads it while the
// program runs. The settings store reads and writes the file from this table, the dialog
// builds, fills and saves its boxes from it, and every reader asks `Settings` by name.
//
// A new option is a name in `Option`, its row in `Options` (the store and the dialog take it
// from there) and an accessor in `Settings`, plus the code that reads it.

#include "core/kind_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace lumika {

enum class Option {
    HourlyChime,             // TS1
    BreakReminders,          // TS2
    WeeklyCalls,             // TS3
    Voice,                   // TS4
    TimeShown,               // TS7
    StartAtTopLeft,          // TS8
    PopupsCloseThemselves,   // TS9
    LowResourceAtTenPercent, // TS10
    AdultMode,               // TS11
    ShiftForWidePanels,      // TS12
    PopupSound,              // TS14
    Doze,                    // SET_1
    NotesOnTop,              // SET_2
    CalculatorOnRight,       // SET_3
    PictureSizedWindow,      // SET_4
    StartAtLogin,            // SET_5
};

// What an option's check box shows when the dialog opens, and where its state goes on save.
enum class BoxShows {
    Value,          // the option as stored; saved back from the box
    AutostartEntry, // whether the login entry is there now; saving writes or removes it
};

// The settings dialog's check box: its control name, the text beside it, its place in twips.
struct OptionBox {
    const char* name;
    const char* caption;
    int left, top, width;
    BoxShows shows = BoxShows::Value;
};

struct OptionRow {
    Option option;
    std::string_view section;
    std::string_view key;
    bool byDefault;
    OptionBox box;
};

// In the order the options are written: the "pach" keys first, then "SETDATA". Above each
// row: who reads the option while the program runs.
// clang-format off
inline constexpr auto Options = std::to_array<OptionRow>({
    // The clock's check each second: the chime at the full hour.
    {Option::HourlyChime, "pach", "TS1", true,
     {"Check1", "時報セット", 120, 240, 1560}},
    // The clock's check each second; the dialog enables its break frame at once.
    {Option::BreakReminders, "pach", "TS2", true,
     {"Check2", "ｺﾋｰﾀｲﾑｾｯﾄ", 120, 600, 1560}},
    // The clock's check each second; the dialog enables its weekly frame at once.
    {Option::WeeklyCalls, "pach", "TS3", true,
     {"Check3", "呼出ｾｯﾄ", 120, 960, 1560}},
    // Each voice clip as it would play, and the tarot's sounds.
    {Option::Voice, "pach", "TS4", true,
     {"Check4", "音声ｾｯﾄ", 1740, 240, 1590}},
    // The clock face each second.
    {Option::TimeShown, "pach", "TS7", true,
     {"Check7", "時刻表示", 1740, 600, 1590}},
    // Start-up only: where the main window opens.
    {Option::StartAtTopLeft, "pach", "TS8", true,
     {"Check8", "画面初期位置", 1740, 960, 1590}},
    // Each pop-up as it opens.
    {Option::PopupsCloseThemselves, "pach", "TS9", true,
     {"Check9", "ｻｰﾋﾞｽ ﾘｾｯﾄﾀｲﾑｾｯﾄ", 3390, 240, 1980}},
    // Start-up only: the free-resource warning's threshold.
    {Option::LowResourceAtTenPercent, "pach", "TS10", false,
     {"Check10", "ﾘｿｰｽ  X10% ﾛ20%", 3390, 600, 1980}},
    // The night check (IsNight), asked by the main window's reactions and the clock's hands.
    {Option::AdultMode, "pach", "TS11", false,
     {"Check11", "ｱﾀﾞﾙﾄ ﾓｰﾄﾞ", 3390, 960, 1230}},
    // The main window each time a wide panel opens or closes.
    {Option::ShiftForWidePanels, "pach", "TS12", true,
     {"Check12", "ﾌｧｨﾙ表示位置", 5430, 240, 1620}},
    // The alarm and the reminder checks as a pop-up opens.
    {Option::PopupSound, "pach", "TS14", true,
     {"Check14", "ﾀｲﾏｰ音声切替", 5430, 600, 1620}},
    // The main window's doze timer; the dialog switches it at once.
    {Option::Doze, "SETDATA", "SET_1", false,
     {"Check15", "居眠りする", 5430, 930, 1620}},
    // Each note as it shows, and the note editor; the dialog switches the notes at once.
    {Option::NotesOnTop, "SETDATA", "SET_2", true,
     {"Check16", "付箋を常に上に", 7110, 240, 3420}},
    // The calculator as it opens.
    {Option::CalculatorOnRight, "SETDATA", "SET_3", true,
     {"Check17", "電卓表示 右位置", 7110, 600, 3420}},
    // The main window at start and each time it goes back to its compact width.
    {Option::PictureSizedWindow, "SETDATA", "SET_4", false,
     {"Check18", "表示枠がずれる(再起動して下さい)", 7110, 930, 3420}},
    // Nobody: the login entry is the truth; the file keeps what was last chosen.
    {Option::StartAtLogin, "SETDATA", "SET_5", false,
     {"Check19", "ログイン時に起動", 120, 3750, 2040, BoxShows::AutostartEntry}},
});
// clang-format on

inline constexpr std::size_t OptionCount = Options.size();

static_assert(EachRowAtItsPlace<&OptionRow::option>(Options));

constexpr const OptionRow& RowOf(Option o) {
    return Options[IndexOf(o)];
}

// Each option's value, read live by every window.
class Settings {
public:
    Settings() { // every option at its default
        for (const OptionRow& r : Options)
            set(r.option, r.byDefault);
    }

    bool get(Option o) const { return values_[IndexOf(o)]; }
    void set(Option o, bool on) { values_[IndexOf(o)] = on; }

    bool hourlyChime() const { return get(Option::HourlyChime); }
    bool breakReminders() const { return get(Option::BreakReminders); }
    bool weeklyCalls() const { return get(Option::WeeklyCalls); }
    bool voice() const { return get(Option::Voice); }
    bool timeShown() const { return get(Option::TimeShown); }
    bool startAtTopLeft() const { return get(Option::StartAtTopLeft); }
    bool popupsCloseThemselves() const { return get(Option::PopupsCloseThemselves); }
    bool lowResourceAtTenPercent() const { return get(Option::LowResourceAtTenPercent); }
    bool adultMode() const { return get(Option::AdultMode); }
    bool shiftForWidePanels() const { return get(Option::ShiftForWidePanels); }
    bool popupSound() const { return get(Option::PopupSound); }
    bool doze() const { return get(Option::Doze); }
    bool notesOnTop() const { return get(Option::NotesOnTop); }
    bool calculatorOnRight() const { return get(Option::CalculatorOnRight); }
    bool pictureSizedWindow() const { return get(Option::PictureSizedWindow); }

private:
    std::array<bool, OptionCount> values_{};
};

} // namespace lumika
