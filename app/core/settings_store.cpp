#include "core/settings_store.h"

#include "core/password.h"
#include "core/text_encoding.h"

namespace lumika {

std::string WithTrailingSlash(std::string dir) {
    // An empty string becomes "/"; it is tested first because back() needs at least one character.
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

std::string DefaultSoundPath(const std::string& programDir, PopupKind kind) {
    return programDir + std::string(RowOf(kind).defaultSound);
}

std::string PartText(EntryPart p, const ReminderEntry& e) {
    switch (p) {
    case EntryPart::On:
        return e.on ? "1" : "0";
    case EntryPart::Date:
        return e.date ? EntryDateText(*e.date) : "";
    case EntryPart::Time:
        return e.at ? HourMinuteOf(*e.at) : "";
    case EntryPart::Message:
        return e.message;
    case EntryPart::Weekday:
        return e.weekday ? std::to_string(static_cast<int>(*e.weekday)) : "";
    }
    return {};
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
    // A stored 40000 becomes 32767.
    return std::clamp(v, -32768, 32767);
}

// Sets a part of an entry from its field's text. A time keeps its hours and minutes; a value
// that is no time, date or weekday is held as none.
void setPart(EntryPart p, ReminderEntry& e, std::string_view text) {
    switch (p) {
    case EntryPart::On:
        e.on = text == "1"; // the only value the clock rings for
        return;
    case EntryPart::Date:
        e.date = ParseEntryDate(text);
        return;
    case EntryPart::Time:
        e.at = ParseTimeOfDay(text);
        if (e.at)
            e.at->second = 0;
        return;
    case EntryPart::Message:
        e.message = text;
        return;
    case EntryPart::Weekday:
        e.weekday = std::nullopt;
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '8')
            e.weekday = static_cast<Weekday>(text[0] - '0');
        return;
    }
}

// The text of field `field` of entry `entry` as the program reads it: with room for
// full-width characters, then cut to the part's width.
std::string readField(const ProfileFile& ini, const ReminderKindRow& kind, int field, int entry) {
    const EntryPart p = kind.fields[static_cast<std::size_t>(field - 1)];
    const std::string v = ini.getString("pach", ReminderKey(kind.table, field, entry),
                                        PartText(p, ReminderEntry{}), PartBuffer(p));
    return CutToChars(v, static_cast<std::size_t>(RowOf(p).width));
}

// Calls `f(field, part, entry)` for each field of each entry of a kind, in the order they are
// written: field by field, entries 1 … 20 in each.
template <class F> void forEachField(const ReminderKindRow& kind, F f) {
    int field = 0;
    for (EntryPart p : kind.fields) {
        ++field;
        for (int e = 1; e <= ReminderTable::Entries; ++e)
            f(field, p, e);
    }
}

void loadTables(ReminderTables& tables, const ProfileFile& ini) {
    for (const ReminderKindRow& k : ReminderKinds)
        forEachField(k, [&](int field, EntryPart p, int e) {
            setPart(p, tables[k.kind].entry(e), readField(ini, k, field, e));
        });
}

// Reading takes a pair of enclosing quotes off a value; a value that is itself quoted (a
// program path with blanks) is written in one more pair, so that it comes back as it was.
std::string quotedAgain(const std::string& v) {
    // A path stored with its quotes, "/opt/a b", is written as ""/opt/a b"", and the next read
    // takes off the outer pair only.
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
        s.launcher(i) = {ini.getPath("Launch_1", "FILE_" + n(i), ""),
                         ini.getString("Launch_1", "NAME_" + n(i), "", WholeValue)};
        s.NoteOpenFlag[static_cast<std::size_t>(i)] = ini.getString("FORMS1", "FOX_" + n(i), "", 2);
    }
    s.CopyDir = ini.getPath("FILE_CP", "FILE_1", "");
    for (std::size_t i = 0; i < s.TimerPos.size(); ++i)
        s.TimerPos[i] = clamp16(ini.getInt("TMER_POS", "TIMER_POS" + n(int(i) + 1), 0));
    const int mode = ini.getInt("TME_TIME", "TIM_K", 0);
    s.ClockMode = mode >= 0 && mode <= 2 ? static_cast<ClockDisplay>(mode) : ClockDisplay::Digital;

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
        ini.setString("Launch_1", "FILE_" + n(i), quotedAgain(s.launcher(i).path));
        ini.setString("Launch_1", "NAME_" + n(i), quotedAgain(s.launcher(i).name));
    }
    ini.setString("FILE_CP", "FILE_1", s.CopyDir);
    for (std::size_t i = 0; i < s.TimerPos.size(); ++i)
        ini.setInt("TMER_POS", "TIMER_POS" + n(int(i) + 1), s.TimerPos[i]);
    ini.setInt("TME_TIME", "TIM_K", static_cast<int>(s.ClockMode));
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
    for (const ReminderKindRow& k : ReminderKinds)
        forEachField(k, [&](int field, EntryPart p, int e) {
            // A field stays as the file has it (whole, though it was read cut to its width, or
            // written otherwise than the program writes it) until what it means is changed.
            const std::string key = ReminderKey(k.table, field, e);
            const std::string text = PartText(p, s.reminders[k.kind].entry(e));
            ReminderEntry inFile;
            setPart(p, inFile, readField(ini, k, field, e));
            if (!ini.hasKey("pach", key) || PartText(p, inFile) != text)
                ini.setString("pach", key, text);
        });
}

} // namespace lumika
