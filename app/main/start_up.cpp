#include "main/start_up.h"

#include "calendar/todays_schedule.h"
#include "choosers/chooser_forms.h"
#include "core/failure_cause.h"
#include "core/form_names.h"
#include "core/settings_store.h"
#include "core/temporary_files.h"
#include "main/accessories.h"
#include "settings/options_store.h"
#include "tarot/tarot_forms.h"
#include "ui/first_frame.h"
#include "ui/stacking.h"
#include "ui/window_ops.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace lumika {

Program::Program(Services& services, Forms& forms, PictureStore& pictures)
    : services_(services), forms_(forms), pictures_(pictures) {
    defineWindows();
    connectWindows();
}

void Program::defineWindows() {
    DefineSettingsForms(forms_, services_, pictures_, settingsHooks_);
    DefineCalculatorForms(forms_, services_, pictures_, calculatorHooks_);
    DefineCalendarForms(forms_, services_, pictures_, calendarHooks_);
    DefineTarotForms(forms_, services_, pictures_);
    DefineNoteForms(forms_, services_, pictures_, noteHooks_);
    DefineChooserForms(forms_, services_, pictures_);
    DefineHelpForms(forms_, services_, pictures_, helpHooks_);
    forms_.define(MainWindow::Name, [this](Forms& f) {
        MainWindowHooks hooks = mainWindowHooks;
        if (!hooks.clock.prepareExit)
            hooks.clock.prepareExit = [this] { PrepareExit(); };
        if (!hooks.clock.quit)
            hooks.clock.quit = [this] { Exit(); };
        return std::make_unique<MainWindow>(f, services_, pictures_, *popups, launchButtons,
                                            std::move(hooks));
    });
}

// What the windows ask of each other goes through the program, which knows them all.
void Program::connectWindows() {
    openNote = [this](int n) { OpenNote(forms_, n); };
    checkTodaysSchedule = [this] { ShowTodaySchedule(forms_, services_); };

    settingsHooks_.setMainCaption = [this](const std::string& name) {
        if (main_ && main_->isNormalState())
            main_->setWindowTitle(QString::fromStdString(name));
    };
    settingsHooks_.settingsChanged = [this] {
        if (main_)
            main_->clock().settingsChanged();
    };
    settingsHooks_.enableDozeTimer = [this](bool on) {
        if (main_)
            main_->Timer10().setEnabled(on);
    };
    settingsHooks_.keepNotesAbove = [this](bool on) {
        for (std::size_t n = 1; n <= 5; ++n)
            if (Form* note = forms_.find(FormName::Notes[n]))
                KeepBesideHer(note, on);
    };
    calculatorHooks_.mainWindowFrame = [this] { return main_ ? main_->frameGeometry() : QRect(); };
    noteHooks_.showMainWindow = [this] { RaiseMainWindow(); };
    helpHooks_.panelPicture = [this](int state) {
        return main_ ? main_->panelPicture(state) : QPixmap();
    };

    MainWindowHooks& m = mainWindowHooks;
    m.showSettings = [this] { forms_.show(FormName::Settings); };
    m.showForm = [this](const char* name) { forms_.show(name); };
    m.closeForm = [this](const char* name) { forms_.unload(name); };
    m.checkTodaysSchedule = [this] { checkTodaysSchedule(); };
    m.showExplanation = [this] { ShowExplanation(forms_, services_.state); };
    m.closeExplanation = [this] { forms_.unload(FormName::Explanation); };
    m.chooseFile = [this] { return ChooseFile(forms_); };
    m.chooseFolder = [this](const std::string& current) { return ChooseFolder(forms_, current); };
}

std::string SettingsUnwritableMessage(const std::string& settingsPath, const Status& readable,
                                      const Error& cause) {
    const char* failed = readable ? "設定ファイルに書き込めません。" : "設定ファイルを読めません。";
    return WithCause(failed, cause) + "\n" + settingsPath +
           "\n\nこのままでは設定を保存できません。";
}

namespace {

// Checked with the effective ids and capabilities, the ones a save really runs with.
bool mayAccess(const std::string& path, int mode) {
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

// Why a save of the settings would fail, or ok.
Status settingsWritable(const SharedState& s) {
    std::error_code ec;
    if (std::filesystem::exists(s.SettingsPath, ec) && !mayAccess(s.SettingsPath, W_OK))
        return FileError(errno, s.SettingsPath);
    if (!mayAccess(s.ProgramDir, W_OK | X_OK))
        return FileError(errno, s.ProgramDir);
    return Status::ok();
}

} // namespace

// Only one Lumika runs, so no write of ours is under way: what a kill or a crash left behind
// in the middle of a save goes.
void Program::removeStaleTemporaries() {
    const SharedState& s = services_.state;
    for (const std::string& dir : {s.ProgramDir, s.ProgramDir + "DAY/"})
        RemoveStaleTemporaries(dir, true);
    RemoveStaleTemporaries(s.ProgramDir + "FILE_X/", false);
    if (!s.CopyDir.empty())
        RemoveStaleTemporaries(WithTrailingSlash(s.CopyDir), false);
}

MainWindow* Program::StartUp(const std::string& programDir) {
    SharedState& s = services_.state;
    Voice& voice = services_.voice;

    SetProgramDir(s, programDir);
    const ProfileFile ini = ProfileFile::Load(s.SettingsPath); // read once, before her frame
    LoadSettings(s, ini);
    s.AlarmTime.clear();

    main_ = forms_.get<MainWindow>(MainWindow::Name);
    main_->setOnClose([this] { Exit(); });
    // The saved place is read even when the window starts in the corner: an exit while
    // minimised writes it back unchanged.
    LoadWindowPos(s, ini);
    const QPoint place =
        s.settings.startAtTopLeft() ? QPoint(0, 0) : QPoint(PixelsX(s.WinLeft), PixelsY(s.WinTop));
    main_->move(place);
    // Without a title bar the panel button is what must stay on a screen.
    QRect panelButton = main_->panelButtonArea();
    panelButton.moveTop(std::max(0, panelButton.top()));
    main_->setUntitledGrip(panelButton);

    s.ChimeDone = false;
    s.NightFrom = "21:00:00";
    s.NightTo = "06:00:00";
    main_->SetCompactSize();
    // Sized now: a place on a screen that is gone is pulled wholly onto one before she shows.
    main_->moveToRememberedPlace(place);
    main_->setLowResourceThreshold(s.settings.lowResourceAtTenPercent() ? 10 : 20);

    main_->ShowFrame(2);
    // Shown as a program's first window, which the window manager gives the focus (a window
    // shown without activating tells it to leave the focus where it is). The focus arrives
    // during the greeting's clip and is taken then; keys and clicks wait for the clip's end.
    // Her first frame is on the screen before the greeting loads the sound library.
    ShowFirstFrame(main_);
    main_->buildRest();
    if (launchButtons)
        for (int i = 1; i <= 5; ++i)
            if (QWidget* b = main_->launchButton(i)) {
                const LauncherEntry& l = s.launcher(i);
                launchButtons->setPath(b, l.path);
                launchButtons->setCaption(b, LauncherCaption(l.path, l.name));
            }
    removeStaleTemporaries(); // no write of ours is under way
    if (firstFrameShown)
        firstFrameShown();
    voice.PlayVoice("UFUT.WAV");
    main_->ShowFrame(0);
    if (beforeEvents)
        beforeEvents();
    voice.WaitSeconds(1);
    main_->ShowFrame(16);
    voice.PlayVoice("OHISASI.WAV");

    s.ComposerFontChoice = "1";
    s.ComposerTextColourChoice = "1";
    s.ComposerBackColourChoice = "2";

    // A file that is there but cannot be read is not saved over (its keys would be lost).
    const Status readable = ini.readFailure();
    if (const Status writable = readable ? settingsWritable(s) : readable; !writable) {
        s.SettingsUnwritable = true;
        services_.dialogs.messageBox(
            SettingsUnwritableMessage(s.SettingsPath, readable, writable.error()), Box::Exclamation,
            "注意");
    }

    for (int n = 1; n <= 5; ++n)
        if (s.NoteOpenFlag[static_cast<std::size_t>(n)] == "1")
            if (openNote)
                openNote(n);
    OfferUnsavedTexts(forms_, services_); // what a crash left unsaved
    if (checkTodaysSchedule)
        checkTodaysSchedule();
    return main_;
}

void Program::RaiseMainWindow() {
    if (!main_)
        return;
    main_->showNormal();
    main_->raise();
    main_->activateWindow();
}

void Program::rememberPosition() {
    // A window pulled onto a screen at start keeps its saved place until the user moves it.
    if (main_ && main_->isNormalState() && !main_->standsWherePulled()) {
        const QPoint p = WindowPosTwips(main_);
        services_.state.WinLeft = p.x();
        services_.state.WinTop = p.y();
    }
}

void Program::save() {
    SharedState& s = services_.state;
    // The launcher row may have been re-pointed by files dropped on its buttons.
    if (main_ && launchButtons)
        for (int i = 1; i <= 5; ++i)
            if (QWidget* b = main_->launchButton(i))
                s.launcher(i) = {launchButtons->path(b), launchButtons->caption(b)};
    // On the way out no box can be shown any more: what was lost is said on stderr.
    if (const std::optional<std::string> told = SaveSettingsAtExit(s))
        std::fprintf(stderr, "%s\n", told->c_str());
}

void Program::PrepareExit() {
    // The other windows stay open until the system has agreed to end the session (Exit closes
    // them then), so a refusal leaves everything as it was.
    rememberPosition();
    save();
}

void Program::Exit() {
    if (exiting_)
        return;
    exiting_ = true;
    if (main_) { // the settings are loaded: save them
        rememberPosition();
        save();
    }
    forms_.unloadAllExcept(MainWindow::Name);
    // Told now: inside a clip or a wait the process ends at once, without the windows' ends.
    if (main_)
        main_->forgetUnsavedComposerText();
    if (quit)
        quit();
}

} // namespace lumika
