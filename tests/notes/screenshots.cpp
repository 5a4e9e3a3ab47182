// Saves pictures of notes in their shapes and of the note editor, drawn with the supplied
// media, for looking at them: notes_screenshots MEDIA_DIR OUT_DIR (run under Xvfb or offscreen).

#include "core/settings_store.h"
#include "notes/note_editor.h"
#include "notes/note_forms.h"
#include "notes/note_window.h"
#include "screenshot_main.h"
#include "temp_dir.h"

using namespace lumika;
using namespace lumika::testing;

int main(int argc, char** argv) {
    return RunScreenshots(argc, argv, [](Shots& r) {
        TempDir home; // the notes' files and settings, thrown away afterwards
        SetProgramDir(r.state, home.path());
        NoteHooks hooks;
        Forms forms;
        DefineNoteForms(forms, r.services, r.pictures, hooks);

        const auto make = [&](const char* text, const char* font, const char* ink,
                              const char* back) {
            r.state.ComposerText = text;
            r.state.ComposerFontChoice = font;
            r.state.ComposerTextColourChoice = ink;
            r.state.ComposerBackColourChoice = back;
            CreateNoteFromComposer(forms, r.services, "");
        };
        const auto save = [&](int slot, const QString& name) {
            r.save(forms.find(FormName::Notes[static_cast<std::size_t>(slot)]), name);
        };

        make("買い物メモ\n・牛乳\n・パン　ｶﾞﾑ\n・卵（１０個）", "1", "1", "5");
        save(1, "MoveForm1.png");
        make("１５時から会議\n資料を印刷しておくこと", "3", "4", "2");
        save(2, "MoveForm2.png");
        make("赤い付箋", "5", "7", "3");
        save(3, "MoveForm3.png");

        auto* note = forms.find<NoteWindow>(FormName::Notes[2]);
        r.dialogs.inputAnswers = {"2026/12/20 14:00"};
        note->enterAlarm();
        save(2, "MoveForm2-bell.png");
        r.scheduler.advance(1500); // rings, the bell swings
        save(2, "MoveForm2-ringing.png");

        note->openEditor();
        r.save(forms.find(FormName::NoteEditor), "MOVE_EDIT.png");
    });
}
