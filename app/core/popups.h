#pragma once
// The notification pop-ups as one table: the form each opens as, its message line, where
// LUMIKAP.INI keeps its sound and which sound it has by default, the settings dialog's row
// for that sound, and its look. The settings store reads and writes the sounds from this
// table, the dialog builds its sound rows from it, and the pop-up window takes its look from
// it. A pop-up's sound-off flag is kept by its kind (SharedState::PopupSoundOff).
//
// A new pop-up is a name in `PopupKind`, its form name (core/form_names.h) and its row in
// `PopupRows`.

#include "core/form_names.h"
#include "core/kind_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace lumika {

enum class PopupKind { Alarm, Break, WeeklyCall, AnnualCall };

struct Rgb {
    int r, g, b;
};

// The dialog's row for a pop-up's sound: a label that puts the default sound back when it is
// clicked, and the field of the path. Places in twips.
struct SoundBox {
    const char* caption;
    const char* labelName;
    const char* fieldName;
    int top;
    bool systemFont = false; // the caption in "System", fitted to the label
};

struct PopupLook {
    Rgb back;                 // the window's background
    Rgb labelBack;            // the message line's background
    Rgb labelText;            // the message line's text colour
    bool systemFont;          // the message in "System" 13.5 pt instead of the default font
    const char* carried;      // picture file of what the mouse carries in the carry walk
    int carriedSize;          // twips, both sides
    int left, top;            // twips: staggered so that the pop-ups do not cover each other
    const char* soundOffIcon; // control name of the sound-off icon
};

struct PopupRow {
    PopupKind kind;
    const char* formName;
    const char* message;           // the message line; null: the message of the entry announced
    std::string_view soundKey;     // section and key of its sound path
    std::string_view defaultSound; // the home folder's file it plays when none is set
    SoundBox soundBox;
    PopupLook look;
};

inline constexpr Rgb Black{0, 0, 0};

// clang-format off
inline constexpr auto PopupRows = std::to_array<PopupRow>({
    {PopupKind::Alarm, FormName::AlarmPopup, "りん♪ りん♪ りん♪", "FILE_WAV1", "T-N.WAV",
     {"ﾜﾝﾀｯﾁﾀｲﾏ", "SoundLabel1", "Text5", 2280},
     {{255, 192, 255}, {255, 192, 255}, Black, true, "BELL.PNG", 480, 3660, 645, "Image5"}},
    {PopupKind::Break, FormName::BreakPopup, "♪♪休憩なさってね♪♪", "FILE_WAV2", "OTUTOME.WAV",
     {"ｺｰﾋｰﾀｲﾑ", "SoundLabel2", "Text6", 2640},
     {{255, 255, 0}, {255, 255, 0}, Black, false, "CUP.PNG", 495, 2685, 1635, "Image6"}},
    {PopupKind::WeeklyCall, FormName::WeeklyPopup, nullptr, "FILE_WAV3", "JUSTTIME.WAV",
     {"呼出設定", "SoundLabel3", "Text9", 3000, true},
     {{0, 255, 0}, {0, 255, 0}, Black, false, "HEARTS.PNG", 495, 1680, 2640, "Image5"}},
    {PopupKind::AnnualCall, FormName::AnnualPopup, nullptr, "FILE_WAV4", "JUSTTIME.WAV",
     {"年間呼出", "SoundLabel4", "Text10", 3360},
     {{0, 0, 255}, {128, 128, 255}, {255, 0, 0}, false, "GLOBE.PNG", 495, 660, 3630, "Image5"}},
});
// clang-format on

inline constexpr std::size_t PopupCount = PopupRows.size();

static_assert(EachRowAtItsPlace<&PopupRow::kind>(PopupRows));

constexpr const PopupRow& RowOf(PopupKind k) {
    return PopupRows[IndexOf(k)];
}

// Opening a pop-up. A call pop-up shows the message of the entry numbered CurrentCallIndex,
// which the caller sets first. Opening a pop-up that is already open only activates it.
class Popups {
public:
    virtual ~Popups() = default;
    virtual void show(PopupKind kind) = 0;
};

} // namespace lumika
