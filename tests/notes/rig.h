#pragma once
// A temporary home with the note pictures, fake ports on virtual time, and the notes and their
// editor defined in a registry.

#include "core/form_names.h"
#include "core/settings_store.h"
#include "named_child.h"
#include "notes/note_forms.h"
#include "notes/note_window.h"
#include "service_rig.h"
#include "temp_dir.h"
#include "ui/fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include <string>

namespace lumika::testing {

struct NoteRig : ServiceRig {
    TempDir home;
    PictureStore pictures{home.path()};
    NoteHooks hooks;
    int mainWindowShown = 0;
    Forms forms;

    explicit NoteRig(const std::string& ini = "") {
        InstallFontSubstitutions();
        clock.set(At(2026, 12, 20, 14, 5, 9));
        // Each picture a different colour, so that they tell apart by identity and on screen.
        int hue = 0;
        for (const char* name :
             {"NOTE_EMPTY.PNG", "NOTE_BELL.PNG", "NOTE_BELL_R.PNG", "NOTE_BELL_L.PNG",
              "TOOL_COPY.PNG", "TOOL_PASTE.PNG", "TOOL_CUT.PNG", "TOOL_COPYALL.PNG"}) {
            QImage image(name[0] == 'N' ? 18 : 24, name[0] == 'N' ? 18 : 24, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((hue += 41) % 360, 200, 230));
            image.save(QString::fromStdString(home.file(name)));
        }
        if (!ini.empty())
            home.write("LUMIKAP.INI", ini);
        SetProgramDir(state, home.path());
        LoadSettings(state);
        hooks.showMainWindow = [this] { ++mainWindowShown; };
        DefineNoteForms(forms, services, pictures, hooks);
    }

    ~NoteRig() { flush(); }

    // A note in slot `n` with `text`, as the composer makes it.
    NoteWindow* make(const std::string& text, const std::string& file = "") {
        state.ComposerText = text;
        CreateNoteFromComposer(forms, services, file);
        for (int n = 5; n >= 1; --n)
            if (NoteWindow* w = note(n); w && w->noteText() == text)
                return w;
        return nullptr;
    }
    NoteWindow* open(int n) {
        OpenNote(forms, n);
        return note(n);
    }
    NoteWindow* note(int n) const {
        return forms.find<NoteWindow>(FormName::Notes.at(static_cast<std::size_t>(n)));
    }
    void close(int n) {
        forms.unload(FormName::Notes.at(static_cast<std::size_t>(n)));
        flush();
    }

    std::string key(const std::string& section, const std::string& key) const {
        return ini().getString(section, key, "<none>", 200);
    }
    ProfileFile ini() const { return ProfileFile::Load(state.SettingsPath); }
    Picture picture(const char* name) { return pictures.load(name); }

    // The texts of every box asked, in order.
    std::vector<std::string> asked() const {
        std::vector<std::string> out;
        for (const auto& a : dialogs.asked)
            out.push_back(a.text);
        return out;
    }

    // Destroys the windows that were unloaded.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace lumika::testing
