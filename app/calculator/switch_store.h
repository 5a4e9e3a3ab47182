#pragma once
// The calculator's two switches in the settings file: section "CALC", "WS" the size (0 whole
// keypad, 1 display row only) and "ML" the sound (0 voice on, 1 voice off).

#include "core/result.h"

#include <string>

namespace lumika::calc {

struct Switches {
    int size = 0;
    int sound = 0;
};

// A missing file or key, or a value other than 1, reads 0.
Switches LoadSwitches(const std::string& settingsPath);
Status SaveSwitches(const std::string& settingsPath, const Switches& switches);

} // namespace lumika::calc
