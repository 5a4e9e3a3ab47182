/*
 * Registers the five note windows and their shared editor, and turns composer or recovered text
 * into notes and editor contents. The factories only capture references, so the services, pictures
 * and hooks must outlive the registry. Creating a note claims a slot, writes the text file, then
 * the flag and settings, and only then shows the window. Recovery expects the notes to be open
 * already, since it looks for the editor's note among the loaded windows and otherwise sends the
 * text to the composer.
 */
#include "notes/note_forms.h"

#include "core/failure_cause.h"
#include "core/form_names.h"
#include "core/profile_file.h"
#include "notes/note_details.h"
#include "notes/note_editor.h"
#include "notes/note_hand_back.h"
#include "notes/note_text_file.h"
#include "notes/note_window.h"

namespace lumika {

void DefineNoteForms(Forms& forms, Services& services, PictureStore& pictures, NoteHooks& hooks) {
    for (int slot = 1; slot <= 5; ++slot)
        forms.define(FormName::Notes.at(static_cast<std::size_t>(slot)),
                     [&services, &pictures, &hooks, slot](Forms& f) {
                         return std::make_unique<NoteWindow>(f, services, pictures, hooks, slot);
                     });
    forms.define(NoteEditor::Name, [&services, &pictures](Forms& f) {
        return std::make_unique<NoteEditor>(f, services, pictures);
    });
}

void OpenNote(Forms& forms, int slot) {
    // Loading shows the note without activating it.
    Form* note = forms.get(FormName::Notes.at(static_cast<std::size_t>(slot)));
    if (note && !note->isVisible()) {
        note->setAttribute(Qt::WA_ShowWithoutActivating);
        note->show();
    }
}

std::string NoteNotWrittenMessage(const std::string& path, const Error& cause) {
    return WithCause("付箋の文章を保存できません。", cause) + "\n" + path +
           "\n\n文章は作成欄に残してあります。";
}

NoteCreation CreateNoteFromComposer(Forms& forms, Services& services, const std::string& file) {
    SharedState& s = services.state;
    int slot = 0;
    // An empty text skips the search, so slot 0 below means either no text or no free slot. With
    // flags 1 and 2 at "1" and 3 not, the loop stops at 3.
    if (!s.ComposerText.empty())
        for (int n = 1; n <= 5 && slot == 0; ++n)
            if (s.NoteOpenFlag.at(static_cast<std::size_t>(n)) != "1")
                slot = n;

    NoteCreation result = NoteCreation::NoSlot;
    if (slot == 0) {
        services.dialogs.messageBox(NoNoteSlotMessage, Box::OkOnly, "");
        // Returning here skips the reset at the end, which would erase the user's text.
        if (!s.ComposerText.empty())
            return NoteCreation::NoFreeSlot;
    } else {
        const std::string name = FormName::Notes.at(static_cast<std::size_t>(slot));
        forms.unload(name); // a window left of the slot's last note must not write over this one
        const std::string path = NoteTextPath(s.ProgramDir, slot);
        // Written before the flag is set: on failure the slot still counts as free and the
        // composer's text is untouched.
        if (const Status st = WriteNoteTextFile(path, s.ComposerText); !st) {
            services.dialogs.messageBox(NoteNotWrittenMessage(path, st.error()), Box::Exclamation,
                                        "注意");
            return NoteCreation::NotWritten;
        }
        s.NoteOpenFlag.at(static_cast<std::size_t>(slot)) = "1";
        ProfileFile ini = ProfileFile::Load(s.SettingsPath);
        WriteNewNote(ini, slot, s.ComposerFontChoice, s.ComposerTextColourChoice,
                     s.ComposerBackColourChoice, file);
        // A failure was told at start; the note still opens and writes its flag when it closes.
        (void)ini.save();
        if (auto* note = forms.get<NoteWindow>(name))
            note->placeNewNote(); // before it shows, so that it is seen where it first appears
        OpenNote(forms, slot);
        result = NoteCreation::Created;
    }
    // Reached after a created note or an empty text, never with text that has not been written to
    // a note file.
    s.ComposerText.clear();
    s.ComposerFontChoice = "1";
    s.ComposerTextColourChoice = "1";
    s.ComposerBackColourChoice = "2";
    return result;
}

std::string UnsavedTextsQuestion(const UnsavedTexts& t) {
    std::string what;
    if (!t.composer.empty())
        what += "・付箋作成の文章\n";
    if (!t.editor.empty())
        what += "・付箋 " + std::to_string(t.editorSlot) + " の編集中の文章\n";
    return "前回は正しく終了しなかったため、保存されていない文章が残っています。\n\n" + what +
           "\n元に戻しますか？\n（「いいえ」を選ぶと、これらの文章は消えます。）";
}

void OfferUnsavedTexts(Forms& forms, Services& services) {
    SharedState& s = services.state;
    const std::string path = UnsavedTextsPath(s.ProgramDir);
    Result<UnsavedTexts> read = ReadUnsavedTexts(path);
    // A missing file is the normal case and goes on as empty texts; any other error stops here,
    // before the writes below could replace the file.
    if (!read && read.error().code != FileNotFound) {
        // Left as it is: what it holds may be had once it can be read.
        services.dialogs.messageBox(WithCause("保存されていない文章を読めません。", read.error()) +
                                        "\n" + path,
                                    Box::Exclamation, "注意");
        return;
    }
    const UnsavedTexts found = std::move(read).valueOr({});
    if (found.empty() ||
        services.dialogs.messageBox(UnsavedTextsQuestion(found), Box::YesNo | Box::Question,
                                    "確認しまーす。") != Box::Yes) {
        (void)WriteUnsavedTexts(path, {}); // nothing (readable) left, or discarded
        return;
    }
    // Built apart from `found` because the editor's text may have to move into the composer's.
    UnsavedTexts kept;
    kept.composer = found.composer;
    NoteWindow* note = found.editor.empty() ? nullptr
                                            : forms.find<NoteWindow>(FormName::Notes.at(
                                                  static_cast<std::size_t>(found.editorSlot)));
    if (note) {
        kept.editorSlot = found.editorSlot;
        kept.editor = found.editor;
    } else {
        // The note is not open, so its text goes after the composer's; `editor` stays empty and
        // the file no longer ties it to a slot.
        kept.composer = HandBackText(kept.composer, found.editor);
    }
    // Still unsaved until the windows take them over: kept as they will be shown.
    (void)WriteUnsavedTexts(path, kept);
    if (!kept.composer.empty())
        s.ComposerText = HandBackText(s.ComposerText, kept.composer);
    if (note) {
        NoteEditorContent c = note->editorContent();
        // The note's own text stays in `c.text`; the recovered one goes beside it as `typed`,
        // which the editor shows instead.
        c.typed = kept.editor;
        OpenNoteEditor(forms, s, kept.editorSlot, c);
    }
}

} // namespace lumika
