/*
 * Reads and writes the two switches as integers in the settings file.
 */
#include "calculator/switch_store.h"

#include "core/profile_file.h"

namespace lumika::calc {

Switches LoadSwitches(const std::string& settingsPath) {
    const ProfileFile ini = ProfileFile::Load(settingsPath);
    return {ini.getInt("CALC", "WS", 0) == 1 ? 1 : 0, ini.getInt("CALC", "ML", 0) == 1 ? 1 : 0};
}

Status SaveSwitches(const std::string& settingsPath, const Switches& switches) {
    // Loads the file again before setting the two keys, so the save starts from its current
    // content.
    ProfileFile ini = ProfileFile::Load(settingsPath);
    ini.setInt("CALC", "WS", switches.size);
    ini.setInt("CALC", "ML", switches.sound);
    return ini.save();
}

} // namespace lumika::calc
