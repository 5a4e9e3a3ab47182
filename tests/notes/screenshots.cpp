// Saves pictures of notes in their shapes and of the note editor, drawn with the supplied
// media, for looking at them: notes_screenshots MEDIA_DIR OUT_DIR (run under Xvfb or offscreen).

#include "core/settings_store.h"
#include "notes/note_editor.h"
#include "notes/note_forms.h"
#include "notes/note_window.h"
#include "service_rig.h"
#include "temp_dir.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

using namespace lumika;
using namespace lumika::testing;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MEDIA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    const QString out = QString::fromLocal8Bit(argv[2]) + "/";

    ServiceRig rig;
    TempDir home; // the notes' files and settings, thrown away afterwards
    SetProgramDir(rig.state, home.path());
    rig.clock.set(At(2026, 12, 20, 14, 5, 9));
    PictureStore pictures(WithTrailingSlash(argv[1]));
    NoteHooks hooks;
    Forms forms;
    DefineNoteForms(forms, rig.services, pictures, hooks);

    const auto make = [&](const char* text, const char* font, const char* ink, const char* back) {
        rig.state.ComposerText = text;
        rig.state.ComposerFontChoice = font;
        rig.state.ComposerTextColourChoice = ink;
        rig.state.ComposerBackColourChoice = back;
        CreateNoteFromComposer(forms, rig.services, "");
    };
    const auto save = [&](int slot, const QString& name) {
        QApplication::processEvents();
        auto* note = forms.find<NoteWindow>(FormName::Notes[static_cast<std::size_t>(slot)]);
        note->grab().save(out + name);
    };

    make("買い物メモ\n・牛乳\n・パン　ｶﾞﾑ\n・卵（１０個）", "1", "1", "5");
    save(1, "MoveForm1.png");
    make("１５時から会議\n資料を印刷しておくこと", "3", "4", "2");
    save(2, "MoveForm2.png");
    make("赤い付箋", "5", "7", "3");
    save(3, "MoveForm3.png");

    auto* note = forms.find<NoteWindow>(FormName::Notes[2]);
    rig.dialogs.inputAnswers = {"2026/12/20 14:00"};
    note->enterAlarm();
    save(2, "MoveForm2-bell.png");
    rig.scheduler.advance(1500); // rings, the bell swings
    save(2, "MoveForm2-ringing.png");

    note->openEditor();
    QApplication::processEvents();
    forms.find(FormName::NoteEditor)->grab().save(out + "MOVE_EDIT.png");
    return 0;
}
