/*
 * Moves the options between SharedState and the settings file and supplies defaults for an empty
 * sound path or name. SaveOptions and ReloadOptions each read the file afresh, and
 * SaveSettingsAtExit adds the recovery of a home folder that vanished during the run.
 */
#include "settings/options_store.h"

#include "core/failure_cause.h"
#include "core/profile_file.h"
#include "core/settings_store.h"

#include <filesystem>
#include <system_error>

namespace lumika {

std::string SoundPathFromField(const SharedState& s, PopupKind kind, const std::string& text) {
    return text.empty() ? DefaultSoundPath(s.ProgramDir, kind) : text;
}

Status SaveOptions(const SharedState& s) {
    // WriteOptions changes the loaded contents in memory, so the load must come first: save() on
    // an object started empty would drop the other entries.
    ProfileFile ini = ProfileFile::Load(s.SettingsPath);
    WriteOptions(s, ini);
    return ini.save();
}

void ReloadOptions(SharedState& s) {
    LoadOptions(s, ProfileFile::Load(s.SettingsPath));
}

bool FillInDefaultName(SharedState& s) {
    if (!s.CharacterName.empty())
        return false;
    s.CharacterName = DefaultCharacterName;
    return true;
}

std::string SaveFailedMessage(const std::string& settingsPath, const Error& cause) {
    return WithCause("設定を保存できませんでした。", cause) + "\n" + settingsPath +
           "\n\n変更はこのまま使えますが、次の起動では元に戻ります。";
}

std::optional<std::string> SaveSettingsAtExit(SharedState& s) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Only a folder reported as not found counts as gone; one that cannot be examined gives
    // another type and is not made again.
    const bool homeGone = fs::status(s.ProgramDir, ec).type() == fs::file_type::not_found;
    if (homeGone)
        fs::create_directories(s.ProgramDir, ec); // a failure is told by the save
    Status saved = SaveSettings(s);
    // A failed SaveSettings skips this, so its own error is the one reported below.
    if (saved && homeGone)
        saved = SaveOptions(s);
    if (!saved)
        return WithCause("終了するときに設定を保存できませんでした。", saved.error()) + "\n" +
               s.SettingsPath + "\nこの回のウィンドウの位置、ランチャー、タイマー" +
               (homeGone ? "と設定のすべて" : "") + "は保存されていません。";
    if (homeGone)
        return "ホームフォルダー " + s.ProgramDir +
               " が消えていたため作り直して設定を保存しました。メモ、予定、音声などほかの"
               "ファイルは戻せません。";
    return std::nullopt;
}

} // namespace lumika
