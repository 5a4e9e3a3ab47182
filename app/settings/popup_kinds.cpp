/*
 * Holds the fixed looks of the four pop-ups in one constant table and builds their texts. The
 * window takes its row through LookOf when it is constructed and asks for message and caption each
 * time it loads. The message of a call depends on CurrentCallIndex, so that index has to be set
 * before the loading.
 */
#include "settings/popup_kinds.h"

#include "core/form_names.h"

namespace lumika {
namespace {

constexpr Rgb Black{0, 0, 0};

// The rows must stay in the order of the enum's numbers, because LookOf finds them by position.
constexpr PopupLook Looks[] = {
    {PopupKind::Alarm,
     FormName::AlarmPopup,
     {255, 192, 255},
     {255, 192, 255},
     Black,
     true,
     "BELL.PNG",
     480,
     3660,
     645,
     "Image5"},
    {PopupKind::Break,
     FormName::BreakPopup,
     {255, 255, 0},
     {255, 255, 0},
     Black,
     false,
     "CUP.PNG",
     495,
     2685,
     1635,
     "Image6"},
    {PopupKind::WeeklyCall,
     FormName::WeeklyPopup,
     {0, 255, 0},
     {0, 255, 0},
     Black,
     false,
     "HEARTS.PNG",
     495,
     1680,
     2640,
     "Image5"},
    {PopupKind::AnnualCall,
     FormName::AnnualPopup,
     {0, 0, 255},
     {128, 128, 255},
     {255, 0, 0},
     false,
     "GLOBE.PNG",
     495,
     660,
     3630,
     "Image5"},
};

} // namespace

const PopupLook& LookOf(PopupKind kind) {
    // The alarm's number is the base: WeeklyCall gives 5 - 3 = 2, the third row.
    return Looks[FormNumber(kind) - FormNumber(PopupKind::Alarm)];
}

std::string PopupMessage(PopupKind kind, const SharedState& s) {
    const int i = s.CurrentCallIndex;
    // Index 0, which a closing pop-up leaves behind, counts as no entry and gives an empty
    // message.
    const bool inTable = i >= 1 && i <= ReminderTable::Entries;
    switch (kind) {
    case PopupKind::Alarm:
        return "りん♪ りん♪ りん♪";
    case PopupKind::Break:
        return "♪♪休憩なさってね♪♪";
    case PopupKind::WeeklyCall:
        return inTable ? s.reminders.weekly.at(i, 3) : "";
    case PopupKind::AnnualCall:
        return inTable ? s.reminders.annual.at(i, 4) : "";
    }
    return {};
}

std::string PopupCaption(const std::string& timeText) {
    return "★★★ " + timeText + " ★★★";
}

} // namespace lumika
