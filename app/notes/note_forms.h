#pragma once
// The five sticky notes and their editor in the window registry, and what the main window
// does with notes: open those of the last session, and make one from the composer.

#include "core/result.h"
#include "core/services.h"
#include "notes/note_hooks.h"
#include "notes/unsaved_texts.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <string>

namespace lumika {

// Defines MoveForm1 … MoveForm5 and MOVE_EDIT. `hooks` is read whenever a note needs it, so
// it may be filled in later; it must outlive `forms`.
void DefineNoteForms(Forms& forms, Services& services, PictureStore& pictures, NoteHooks& hooks);

// Shows note `slot` (1 … 5) without activating it; a note that is open stays as it is.
void OpenNote(Forms& forms, int slot);

// The message when the composer's text is empty or every slot holds a note.
inline constexpr const char* NoNoteSlotMessage = "文章が無いか、５つの付箋を使い果たしました。";
// The message when the new note's text cannot be written (the composer keeps it).
std::string NoteNotWrittenMessage(const std::string& path, const Error& cause);

enum class NoteCreation {
    Created,    // in the lowest free slot; the composer's values are reset
    NoSlot,     // empty text: told; the composer's values are reset
    NoFreeSlot, // every slot holds a note: told; the composer keeps its text for later
    NotWritten, // the text file could not be written: told; the composer keeps its text
};

// The composer's "付箋作成": makes a note of ComposerText with the three composer choices and
// `file` as its alarm file, in the lowest slot whose NoteOpenFlag is not "1", writes its text
// file and settings and shows it. Afterwards the composer's shared values are reset: empty
// text, choices "1", "1", "2"; the main window then clears its composer and its file choice.
// A text that could not become a note is not reset: it is the user's, and stays.
NoteCreation CreateNoteFromComposer(Forms& forms, Services& services, const std::string& file);

// At start, after the notes are open: texts typed in the composer or the editor that a crash
// (or a lost display) left unsaved are offered back. Yes puts the editor's text back into the
// editor of its note (into the composer when that note is gone) and the composer's into the
// composer; No discards them.
void OfferUnsavedTexts(Forms& forms, Services& services);
std::string UnsavedTextsQuestion(const UnsavedTexts& texts);

} // namespace lumika
