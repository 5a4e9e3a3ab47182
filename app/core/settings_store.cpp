#include "core/settings_store.h"

#include "core/password.h"
#include "core/text_encoding.h"

namespace lumika {

std::string WithTrailingSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

std::string DefaultSoundPath(const std::string& programDir, PopupKind kind) {
    return programDir + std::string(RowOf(kind).defaultSound);
}

void SetProgramDir(SharedState& s, const std::string& dir) {
    s.ProgramDir = WithTrailingSlash(dir);
    s.SettingsPath = s.ProgramDir + "LUMIKAP.INI";
}

namespace {

std::string n(int i) {
    return std::to_string(i);
}

// The TIMER_POS values are 16-bit numbers.
int clamp16(int v) {
    return std::clamp(v, -32768, 32767);
}

// A table field as the program holds it: read with room for full-width characters, then cut
// to the field's width.
std::string readField(const ProfileFile& ini, int table, int field, int entry) {
    const std::string v =
        ini.getString("pach", ReminderKey(table, field, entry), ReminderFieldDefault(table, field),
                      ReminderFieldBuffer(table, field));
    return CutToChars(v, static_cast<std::size_t>(ReminderFieldWidth(table, field)));
}

void loadTables(ReminderTables& tables, const ProfileFile& ini) {
    for (ReminderTable* t : {&tables.breaks, &tables.weekly, &tables.annual})
        for (int e = 1; e <= ReminderTable::Entries; ++e)
            for (int f = 1; f <= t->fieldCount; ++f)
                t->at(e, f) = readField(ini, t->table, f, e);
}

// Reading takes a pair of enclosing quotes off a value; a value that is itself quoted (a
// program path with blanks) is written in one more pair, so that it comes back as it was.
std::string quotedAgain(const std::string& v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.front() + v + v.front();
    return v;
}

std::string soundPath(const ProfileFile& ini, std::string_view key, const std::string& def) {
    std::string v = ini.getPath(key, key, "");
    return v.empty() ? def : v;
}

} // namespace

void LoadWindowPos(SharedState& s, const ProfileFile& ini) {
    // Plain integers: a window far right on a wide screen lies beyond 32767 twips.
    s.WinLeft = ini.getInt("Sample_FormPos", "FormLeft", 1575);
    s.WinTop = ini.getInt("Sample_FormPos", "FormTop", 1005);
}

void LoadOptions(SharedState& s, const ProfileFile& ini) {
    for (const OptionRow& r : Options)
        s.settings.set(r.option, ini.getInt(r.section, r.key, r.byDefault ? 1 : 0) != 0);
    loadTables(s.reminders, ini);
    for (const PopupRow& r : PopupRows)
        s.soundPath(r.kind) = soundPath(ini, r.soundKey, DefaultSoundPath(s.ProgramDir, r.kind));
    s.CharacterName = ini.getString("NAME_NAME", "NAME", "", WholeValue);
}

void LoadSettings(SharedState& s, const ProfileFile& ini) {
    LoadOptions(s, ini);

    for (int i = 1; i <= 5; ++i) {
        // A program's path and file name are read whole: a cut one starts nothing.
        s.LauncherPaths[static_cast<std::size_t>(i)] = ini.getPath("Launch_1", "FILE_" + n(i), "");
        s.LauncherNames[static_cast<std::size_t>(i)] =
            ini.getString("Launch_1", "NAME_" + n(i), "", WholeValue);
        s.NoteOpenFlag[static_cast<std::size_t>(i)] = ini.getString("FORMS1", "FOX_" + n(i), "", 2);
    }
    s.CopyDir = ini.getPath("FILE_CP", "FILE_1", "");
    for (int i = 1; i <= 4; ++i)
        s.TimerPos[static_cast<std::size_t>(i)] =
            clamp16(ini.getInt("TMER_POS", "TIMER_POS" + n(i), 0));
    s.ClockMode = ini.getInt("TME_TIME", "TIM_K", 0);
    if (s.ClockMode < 0 || s.ClockMode > 2)
        s.ClockMode = 0;

    s.TimerPassword = ini.getString("TMER_END", "TIMER_PAS", "", WholeValue);
    // A timed exit without its password is not restored: nobody could cancel it.
    s.TimerEnd =
        s.TimerPassword.empty() ? "" : ini.getString("TMER_END", "TIMER_END", "", TextBuffer);

    if (s.CharacterName.empty())
        s.CharacterName = "Lumika_S";
}

void LoadSettings(SharedState& s) {
    LoadSettings(s, ProfileFile::Load(s.SettingsPath));
}

Status SaveSettings(SharedState& s) {
    ProfileFile ini = ProfileFile::Load(s.SettingsPath);
    ini.setInt("Sample_FormPos", "FormLeft", s.WinLeft);
    ini.setInt("Sample_FormPos", "FormTop", s.WinTop);
    for (int i = 1; i <= 5; ++i) {
        ini.setString("Launch_1", "FILE_" + n(i),
                      quotedAgain(s.LauncherPaths[static_cast<std::size_t>(i)]));
        ini.setString("Launch_1", "NAME_" + n(i),
                      quotedAgain(s.LauncherNames[static_cast<std::size_t>(i)]));
    }
    ini.setString("FILE_CP", "FILE_1", s.CopyDir);
    for (int i = 1; i <= 4; ++i)
        ini.setInt("TMER_POS", "TIMER_POS" + n(i), s.TimerPos[static_cast<std::size_t>(i)]);
    ini.setInt("TME_TIME", "TIM_K", s.ClockMode);
    ini.setString("TMER_END", "TIMER_END", s.TimerEnd);
    s.TimerPassword = StoredPasswordForm(s.TimerPassword);
    ini.setString("TMER_END", "TIMER_PAS", s.TimerPassword);
    return ini.save();
}

void WriteOptions(const SharedState& s, ProfileFile& ini) {
    for (const PopupRow& r : PopupRows)
        ini.setString(r.soundKey, r.soundKey, s.soundPath(r.kind));
    ini.setString("NAME_NAME", "NAME", s.CharacterName);
    for (const OptionRow& r : Options)
        ini.setInt(r.section, r.key, s.settings.get(r.option) ? 1 : 0);
    for (const ReminderTable* t : {&s.reminders.breaks, &s.reminders.weekly, &s.reminders.annual})
        for (int f = 1; f <= t->fieldCount; ++f)
            for (int e = 1; e <= ReminderTable::Entries; ++e) {
                // A field read cut to its width stays whole in the file until it is changed.
                const std::string key = ReminderKey(t->table, f, e);
                if (!ini.hasKey("pach", key) || readField(ini, t->table, f, e) != t->at(e, f))
                    ini.setString("pach", key, t->at(e, f));
            }
}

} // namespace lumika
