#pragma once
// The fakes every clock test runs on: virtual time from a given moment, recorded sounds,
// dialogs, session ends and pop-ups.

#include "service_rig.h"

#include <string>
#include <vector>

namespace lumika::testing {

struct ClockRig : ServiceRig {
    FakePopups popups{state.CurrentCallIndex};

    explicit ClockRig(DateTime start = At(2026, 12, 20, 12, 0, 0)) {
        clock.set(start);
        state.ProgramDir = "/home/lumika/";
        state.soundPath(PopupKind::Alarm) = "/sounds/alarm.wav";
        state.soundPath(PopupKind::Break) = "/sounds/break.wav";
        state.soundPath(PopupKind::WeeklyCall) = "/sounds/weekly.wav";
        state.soundPath(PopupKind::AnnualCall) = "/sounds/annual.wav";
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& a : dialogs.asked)
            out.push_back(a.title);
        return out;
    }
};

} // namespace lumika::testing
