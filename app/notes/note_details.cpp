/*
 * Reads and writes what the settings file keeps for each sticky note, addressed by its slot
 * number. A note's texts and choices lie in one section, its window place and its editor's
 * geometry share a second, and the open flags of all slots sit together in FORMS1. Readers and
 * writers must agree on these section and key names, since a mismatch would silently yield the
 * defaults.
 */
#include "notes/note_details.h"

#include "core/password.h"
#include "core/settings_store.h"
#include "core/text_encoding.h"

namespace lumika {
namespace {

// Keeps one character of the value; a missing key gives an empty string, which callers must accept
// as a choice not made.
std::string firstChar(const ProfileFile& ini, const std::string& section, const char* key) {
    return CutToChars(ini.getString(section, key, "", TextBuffer), 1);
}

std::string openFlagKey(int slot) {
    return "FOX_" + std::to_string(slot);
}

} // namespace

std::string NoteSection(int slot) {
    return "MOVEFORM_" + std::to_string(slot);
}

std::string NotePositionSection(int slot) {
    return "Sample_FormPos" + std::to_string(slot);
}

// Alarms stored with a two-digit year get their century: "96/05/01 09:00" becomes "1996/05/01
// 09:00". Only a leading 9 is taken for such a year, so "1996/05/01 09:00", "X" and an empty text
// pass unchanged.
std::string WithCentury(std::string alarm) {
    if (!alarm.empty() && alarm.front() == '9')
        alarm.insert(0, "19");
    return alarm;
}

NoteDetails ReadNoteDetails(const ProfileFile& ini, int slot) {
    const std::string pos = NotePositionSection(slot);
    const std::string sec = NoteSection(slot);
    NoteDetails d;
    d.left = ini.getInt(pos, "FormLeft", 1575);
    d.top = ini.getInt(pos, "FormTop", 1005);
    // left and top hold defaults when nothing is stored, so this flag tells a saved place from a
    // default one; both keys must be there.
    d.placeSaved = ini.hasKey(pos, "FormLeft") && ini.hasKey(pos, "FormTop");
    d.alarm = WithCentury(ini.getString(sec, "TIME_1", "", TextBuffer));
    d.fontChoice = firstChar(ini, sec, "PSTX_1");
    d.textColourChoice = firstChar(ini, sec, "PSTX_2");
    d.backColourChoice = firstChar(ini, sec, "PSTX_3");
    d.folded = firstChar(ini, sec, "PSTX_4");
    // A full path: cut to a short buffer it would name another file.
    d.file = ini.getPath(sec, "FILE_1", "");
    d.password = ini.getString(sec, "PASS", "", WholeValue);
    return d;
}

void WriteNewNote(ProfileFile& ini, int slot, const std::string& fontChoice,
                  const std::string& textColourChoice, const std::string& backColourChoice,
                  const std::string& file) {
    const std::string sec = NoteSection(slot);
    ini.setString("FORMS1", openFlagKey(slot), "1");
    ini.setString(sec, "PSTX_1", fontChoice);
    ini.setString(sec, "PSTX_2", textColourChoice);
    ini.setString(sec, "PSTX_3", backColourChoice);
    // "X" is no date and time, so it never rings; it also replaces an alarm left in this slot
    // earlier.
    ini.setString(sec, "TIME_1", "X");
    ini.setString(sec, "FILE_1", file);
}

void WriteNotePlace(ProfileFile& ini, int slot, int left, int top) {
    ini.setInt(NotePositionSection(slot), "FormLeft", left);
    ini.setInt(NotePositionSection(slot), "FormTop", top);
}

void WriteNoteClosing(ProfileFile& ini, int slot, const NoteClosing& c) {
    const std::string sec = NoteSection(slot);
    // A window that is not in its normal state has no place worth keeping, so the one stored
    // before stays.
    if (c.normalState)
        WriteNotePlace(ini, slot, c.left, c.top);
    ini.setString("FORMS1", openFlagKey(slot), c.openFlag);
    ini.setString(sec, "TIME_1", c.alarm);
    ini.setString(sec, "PSTX_4", c.folded);
    ini.setString(sec, "PASS", StoredPasswordForm(c.password));
}

EditorGeometry ReadEditorGeometry(const ProfileFile& ini, int slot, int screenWidth,
                                  int screenHeight) {
    const std::string pos = NotePositionSection(slot);
    EditorGeometry g;
    g.width = ini.getInt(pos, "EDIT_W", EditorDefaultWidth);
    g.height = ini.getInt(pos, "EDIT_H", EditorDefaultHeight);
    // The size is read first because the fallback place centres the editor by it: with a screen
    // height of 9000 and a stored height of 3000, top becomes 3000.
    g.top = ini.getInt(pos, "EDIT_T", (screenHeight - g.height) / 2);
    g.left = ini.getInt(pos, "EDIT_L", (screenWidth - g.width) / 2);
    return g;
}

void WriteEditorGeometry(ProfileFile& ini, int slot, const EditorGeometry& g) {
    const std::string pos = NotePositionSection(slot);
    ini.setInt(pos, "EDIT_W", g.width);
    ini.setInt(pos, "EDIT_H", g.height);
    ini.setInt(pos, "EDIT_T", g.top);
    ini.setInt(pos, "EDIT_L", g.left);
}

void ResetEditorGeometry(ProfileFile& ini, int slot, int screenWidth, int screenHeight) {
    // The values go in as width, height, top, left and must match the field order of
    // EditorGeometry. They are stored, not removed, so later reads return this place even if the
    // screen size has changed.
    WriteEditorGeometry(ini, slot,
                        {EditorDefaultWidth, EditorDefaultHeight,
                         (screenHeight - EditorDefaultHeight) / 2,
                         (screenWidth - EditorDefaultWidth) / 2});
}

} // namespace lumika
