#pragma once
// What the settings file keeps of a note slot: section MOVEFORM_<n> (choices, fold, alarm,
// alarm file, lock), section Sample_FormPos<n> (note and editor positions) and FOX_<n> of
// FORMS1 (the slot holds a note).

#include "core/profile_file.h"

#include <string>

namespace lumika {

std::string NoteSection(int slot);         // "MOVEFORM_<n>"
std::string NotePositionSection(int slot); // "Sample_FormPos<n>"

struct NoteDetails {
    int left = 1575, top = 1005; // twips
    bool placeSaved = false;     // FormLeft and FormTop are both there
    std::string alarm;           // TIME_1: "X" (none), "YYYY/MM/DD hh:mm", or empty
    // The first character of PSTX_1 … PSTX_4; a missing key gives "".
    std::string fontChoice, textColourChoice, backColourChoice, folded;
    std::string file;     // FILE_1: the alarm's file, or empty
    std::string password; // PASS as stored: a hash, an older clear value, or empty
};

NoteDetails ReadNoteDetails(const ProfileFile& ini, int slot);

// A two-digit year of an older file gets its century: "96/05/01 09:00" → "1996/05/01 09:00".
std::string WithCentury(std::string alarm);

// A new note from the composer: FOX, the three choices, no alarm and the alarm file.
// The fold flag and the lock of an earlier note in the slot stay as they are.
void WriteNewNote(ProfileFile& ini, int slot, const std::string& fontChoice,
                  const std::string& textColourChoice, const std::string& backColourChoice,
                  const std::string& file);

// The note's place (twips), written as soon as it has one and whenever the user moves it.
void WriteNotePlace(ProfileFile& ini, int slot, int left, int top);

// What a note writes when its window closes.
struct NoteClosing {
    // The position is written only from the normal state, and only when it is the note's own
    // (not the place a note saved on a missing screen was pulled to for this run).
    bool normalState = true;
    int left = 0, top = 0; // twips
    std::string openFlag;  // FOX_<n>
    std::string alarm;     // TIME_1
    std::string folded;    // PSTX_4
    std::string password;  // PASS: written as a hash whatever form it has
};
void WriteNoteClosing(ProfileFile& ini, int slot, const NoteClosing& c);

// The note editor's size and place for a slot, in twips.
inline constexpr int EditorDefaultWidth = 6450;
inline constexpr int EditorDefaultHeight = 3000;
struct EditorGeometry {
    int width = EditorDefaultWidth, height = EditorDefaultHeight, top = 0, left = 0;
};

// The stored geometry; what is missing is the default size centred on a screen of the given
// size (twips).
EditorGeometry ReadEditorGeometry(const ProfileFile& ini, int slot, int screenWidth,
                                  int screenHeight);
void WriteEditorGeometry(ProfileFile& ini, int slot, const EditorGeometry& g);
// Back to the default size, centred (a peeled-off slot's next note starts afresh).
void ResetEditorGeometry(ProfileFile& ini, int slot, int screenWidth, int screenHeight);

} // namespace lumika
