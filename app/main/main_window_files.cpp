// The main window's handling of files dropped on the character and of the kept files.
//
// Every action works on what it was started with: the files of its drop, or the kept file
// selected when it began. Its waits let the user turn the panel meanwhile; the action then
// goes on with its files but leaves the panel that is showing alone.

#include "main/main_window.h"

#include "core/text_encoding.h"

#include "main/file_moves.h"
#include "main/unpack_report.h"
#include "main/unpack_runner.h"

#include "ui/window_ops.h"

#include <QApplication>
#include <QLabel>

#include <filesystem>

namespace lumika {
namespace {

// The idle animation rests while a file action runs and starts again however it ends.
class IdleTimersPaused {
public:
    // t5 is stopped but not kept, so the destructor restarts the other two alone.
    IdleTimersPaused(Timer& t2, Timer& t3, Timer& t5) : t2_(t2), t3_(t3) {
        t5.setEnabled(false);
        t2_.setEnabled(false);
        t3_.setEnabled(false);
    }
    ~IdleTimersPaused() {
        t2_.setEnabled(true);
        t3_.setEnabled(true);
    }

private:
    Timer& t2_;
    Timer& t3_;
};

// Marks a file action as running for as long as it lasts.
class FileActionRunning {
public:
    // The end of the scope sets the flag to false rather than to its former value. An action must
    // therefore test the flag and return before making this object, or a nested one would clear
    // the mark of the outer one.
    explicit FileActionRunning(bool& flag) : flag_(flag) { flag_ = true; }
    ~FileActionRunning() { flag_ = false; }
    FileActionRunning(const FileActionRunning&) = delete;
    FileActionRunning& operator=(const FileActionRunning&) = delete;

private:
    bool& flag_;
};

const char* const ConfirmTitle = "確認しまーす。";
const char* const Caution = "注意";

} // namespace

// The file actions use the width to tell a narrow panel from an opened list: the list views are
// set to 6770 twips, well over this limit.
bool MainWindow::isCompact() const {
    return OuterSize(this).width() < PixelsX(1950);
}

void MainWindow::caution(const std::string& text) {
    services_.dialogs.messageBox(text, Box::OkOnly, Caution);
}

// True means the action should stop, and the user has already been told why. Success is silent.
bool MainWindow::fileFailed(const Status& st) {
    if (st)
        return false;
    caution(FileFailureMessage(st.error().code));
    return true;
}

// An action that began with drop 3 gets false as soon as the panel leaves state 10, and also if
// state 10 has come back with drop 4. Ask again after each wait or dialog, since the answer can
// change there.
bool MainWindow::ownsDropPanel(int drop) const {
    return services_.state.PanelState == 10 && dropCount_ == drop;
}

void MainWindow::acceptDrop(const std::vector<std::string>& paths) {
    SharedState& s = services_.state;
    Voice& v = services_.voice;
    // A running file action refuses the drop, because accepting it would replace the file list and
    // redraw the slots that action is using.
    if (fileActionRunning_ || !DropAccepted(TwipsX(OuterSize(this).width()), Slot[1]->isVisible(),
                                            clock->panel().Image13()->isVisible()))
        return;
    if (night())
        Timer5->setEnabled(true);
    // Both timers rest while the frames below are played with waits between them, and start again
    // at the end once the slots are in place.
    Timer2->setEnabled(false);
    Timer3->setEnabled(false);
    s.PanelState = 10;
    // The new number takes the panel away from any action that remembers an earlier drop.
    ++dropCount_;

    DroppedFiles.clear();
    for (const std::string& p : paths) {
        DroppedFiles.push_back(DescribeDrop(p));
        const NameSplit split = SplitName(DroppedFiles.back().name);
        if (split.hasDot)
            DroppedExt = split.ext;
    }

    if (night()) {
        v.PlayVoice("URESII.WAV");
    } else {
        ShowFrame(5);
        v.PlayVoice("HAIT.WAV");
        v.WaitSeconds(0.5);
        ShowFrame(6);
        v.PlayVoice("DOKONI.WAV");
        v.WaitSeconds(0.5);
        ShowFrame(16);
    }

    Slot[1]->setPicture(BurnPicture);
    Slot[2]->setPicture(KeepPicture);
    Slot[3]->setPicture(ViewPicture);
    Image26->hide();
    // The slots stand side by side at x = 0, 32 and 64, and the unpack icon carries on the row at
    // 96.
    for (int i = 1; i <= 3; ++i)
        Slot[static_cast<std::size_t>(i)]->showAt(32 * (i - 1), 96);
    // The icon needs both an archive extension and an archiver that reports itself available.
    if (IsLzhExtension(DroppedExt) && hooks.archiver && hooks.archiver->available())
        Image17->showAt(96, 96);
    Image4->raise();
    Timer2->setEnabled(true);
    Timer3->setEnabled(true);
}

// The picture a slot is showing decides what a click does, since the same three slots serve the
// drop panel, the kept files and the clipboard. The mouse button matters for clipboard slots
// alone.
void MainWindow::slotUp(int slot, Qt::MouseButton button) {
    const Picture& shown = Slot[static_cast<std::size_t>(slot)]->picture();
    if (slot == 1 && shown == BurnPicture) {
        // Slot 1 has the same picture in two places: on the wide kept-files panel it deletes the
        // selected file, on a narrow window it burns the dropped ones. Wide in any other state, it
        // does nothing.
        if (services_.state.PanelState == 4 && !isCompact())
            deleteKeptFiles();
        else if (isCompact())
            burn();
    } else if (slot == 2 && shown == KeepPicture && isCompact()) {
        keep();
    } else if (slot == 3 && shown == ViewPicture) {
        view();
    } else if (shown == EmptySlotPicture || shown == FullSlotPicture) {
        clipSlotUp(slot, button);
    }
}

// Puts the panel back to its narrow form. burn() and keep() check ownsDropPanel() first, because
// this would otherwise hide slots that now belong to another panel.
void MainWindow::letFilesGo() {
    List1->clear();
    SetCompactWidth();
    undoWideShift();
    for (int i = 1; i <= 3; ++i)
        Slot[static_cast<std::size_t>(i)]->hide();
    Image17->hide();
}

void MainWindow::burn() {
    if (fileActionRunning_)
        return;
    FileActionRunning running(fileActionRunning_);
    // A copy, so the loop does not walk a member while waits and dialogs let other handlers run.
    const std::vector<DroppedFile> files = DroppedFiles;
    const int drop = dropCount_;
    Voice& v = services_.voice;
    // Made after the guard, so a refused second click leaves the timers alone. From here every
    // return restarts them and clears the running flag.
    IdleTimersPaused paused(*Timer2, *Timer3, *Timer5);
    v.PlayVoice("OK!.WAV");
    if (services_.dialogs.messageBox("すべて燃やしてもいいですか？", Box::OkCancel, ConfirmTitle) !=
        Box::Ok) {
        v.PlayVoice(night() ? "DAMEEE.WAV" : "UFUT.WAV");
        return;
    }
    v.PlayVoice("HAIT.WAV");
    v.PlayVoice("WAKARI.WAV");
    for (const DroppedFile& f : files) {
        if (ownsDropPanel(drop))
            Slot[1]->setPicture(BurningPicture);
        v.WaitSeconds(1);
        // Tested anew, because the panel may have been turned during the second of waiting.
        if (ownsDropPanel(drop))
            Slot[1]->setPicture(BurnPicture);
        const std::string shown = NameForDisplay(f.path);
        // Folders and read-only files are skipped with a message and the loop goes on, unlike a
        // failed removal.
        if (KindOf(f.path) == EntryKind::Folder) {
            caution("フォルダーは燃やせません。\n" + shown);
            continue;
        }
        if (IsReadOnly(f.path)) {
            caution("読み出し専用ファイルです。" + shown);
            continue;
        }
        const Status st = RemoveFile(f.path);
        // The first failure ends the action: files before it are gone, those after it are
        // untouched, and the drop panel stays open.
        if (!st) {
            caution(FileFailureNamingFile("燃やせませんでした。", st.error().code, f.path));
            return;
        }
    }
    if (ownsDropPanel(drop))
        letFilesGo();
}

void MainWindow::keep() {
    if (fileActionRunning_)
        return;
    FileActionRunning running(fileActionRunning_);
    const std::vector<DroppedFile> files = DroppedFiles;
    const int drop = dropCount_;
    Voice& v = services_.voice;
    Dialogs& d = services_.dialogs;
    IdleTimersPaused paused(*Timer2, *Timer3, *Timer5);
    v.PlayVoice("OK!.WAV");
    if (d.messageBox("預かってもいいですか？", Box::OkCancel, ConfirmTitle) != Box::Ok) {
        v.PlayVoice(night() ? "DAMEEE.WAV" : "UFUT.WAV");
        return;
    }
    v.PlayVoice("HAIT.WAV");
    v.PlayVoice("WAKARI.WAV");
    // Joined without a separator, so ProgramDir has to end with one.
    const std::string folder = services_.state.ProgramDir + "FILE_X/";
    std::error_code ec;
    // This form does not throw, and ec is not read; a folder that could not be made shows up in
    // the file steps below.
    std::filesystem::create_directories(folder, ec);
    // A long copy to another disk lets the windows go on between its chunks.
    const BetweenChunks between = [this] { services_.scheduler.runPendingEvents(0); };
    // Three ways out of a step: `continue` passes over one file, `break` stops the transfer but
    // still closes the drop panel, and `return` leaves the panel open after a failure.
    for (const DroppedFile& f : files) {
        const std::string target = folder + f.name;
        const std::string shown = NameForDisplay(f.path);
        const EntryKind kind = KindOf(f.path);
        if (kind == EntryKind::Folder || kind == EntryKind::Other) {
            caution(kind == EntryKind::Folder
                        ? "フォルダーは預かれません。\n" + shown
                        : "普通のファイルではないので預かれません。\n" + shown);
            continue;
        }
        if (IsReadOnly(f.path)) {
            caution("読み出し専用ファイルです。" + shown);
            continue;
        }
        // Must come before the overwrite question, since replacing a file with itself could
        // destroy the only copy.
        if (SameFile(f.path, target)) {
            caution("このファイルはもう預かっています。\n" + shown);
            continue;
        }
        const Result<FileFacts> targetFacts = ReadFileFacts(target);
        // Code 71 stops the whole transfer. Any other failure to read the target counts as no file
        // there, and the move goes on with `replace` false.
        if (!targetFacts && targetFacts.error().code == 71) {
            caution(FileFailureMessage(71));
            break;
        }
        const bool replace = targetFacts.isOk();
        if (replace) {
            if (KindOf(target) == EntryKind::Folder) {
                caution("同じ名前のフォルダーがあるので預かれません。\n" + NameForDisplay(target));
                continue;
            }
            // If the source cannot be read, blank facts still let the question be asked.
            const FileFacts source = ReadFileFacts(f.path).valueOr({});
            // Yes overwrites, No passes over this file and Cancel stops the rest. The second
            // button, No, is the default, so a hasty Enter overwrites nothing.
            const int answer = d.messageBox(
                OverwriteQuestion(f.path, source, target, *targetFacts,
                                  "  　上書き　　  パスする　　 すべての転送中止"),
                Box::YesNoCancel | Box::Exclamation | Box::DefaultButton2, "ファイル移動操作");
            if (answer == Box::Cancel)
                break;
            if (answer != Box::Yes)
                continue;
        }
        // The outcome has two parts, the file arriving at the target and the source going away,
        // and they are checked separately.
        const MoveOutcome m = MoveRegularFile(f.path, target, replace, between);
        if (!m.moved) {
            caution(FileFailureNamingFile("預かれませんでした。", m.moved.error().code, f.path));
            return;
        }
        // A new file whose source cannot go is only copied; a replaced one says so.
        if (replace && !m.sourceRemoved) {
            caution(FileFailureNamingFile("元のファイルを消せませんでした。",
                                          m.sourceRemoved.error().code, f.path));
            return;
        }
    }
    if (ownsDropPanel(drop))
        letFilesGo();
}

void MainWindow::view() {
    if (fileActionRunning_)
        return;
    FileActionRunning running(fileActionRunning_);
    const std::vector<DroppedFile> files = DroppedFiles;
    Voice& v = services_.voice;
    IdleTimersPaused paused(*Timer2, *Timer3, *Timer5);
    // Shifted before widening, and the width is still narrow at the second test, so both tests
    // agree. A first click opens the list, and a click on the wide window closes it again.
    if (isCompact())
        shiftForWideView();
    List1->clear();
    if (!isCompact()) {
        v.PlayVoice("OK!.WAV");
        letFilesGo();
        return;
    }
    // Slot 3 stays visible, as clicking it again is the way to close the list.
    Slot[1]->hide();
    Slot[2]->hide();
    Image17->hide();
    v.PlayVoice("HAIT.WAV");
    v.PlayVoice("WAKARI.WAV");
    Label2->setText(" File_Name  ﾌｧｨﾙ一行内容．．．．");
    setOuterWidthTwips(6770);
    for (const DroppedFile& f : files)
        List1->rows().addLine(
            QString::fromStdString(NameForDisplay(f.name) + "   " + FirstLineOf(f.path)));
}

void MainWindow::unpack() {
    Voice& v = services_.voice;
    // Guarded by UnpackRunning() rather than by the flag the other file actions share.
    if (DroppedFiles.empty() || !hooks.archiver || UnpackRunning())
        return;
    const DroppedFile first = DroppedFiles.front(); // a drop while it runs changes the list
    v.PlayVoice("HAIT.WAV");
    v.PlayVoice("WAKARI.WAV");
    InputRequest ask;
    ask.title = "解凍先ﾃﾞｨﾚｸﾄﾘｰ";
    ask.defaultText = first.dir;
    ask.prompt = "解凍先ﾃﾞｨﾚｸﾄﾘｰの確認\r\n変更をしない場合はそのまま　ＯＫ　してね\r\n\r\n"
                 "--------------------\r\nﾌｧｲﾙ = " +
                 first.name + "\r\n--------------------\r\n\r\n\r\n\r\n圧縮ﾌｧｲﾙの解凍先";
    // A cancelled dialog and an emptied text both become "", and both end the action without
    // unpacking.
    const std::string answer = services_.dialogs.inputBox(ask).value_or("");
    if (answer.empty()) {
        v.PlayVoice("OK!.WAV");
        return;
    }
    v.PlayVoice("WAKARI.WAV");
    for (int i = 1; i <= 3; ++i)
        Slot[static_cast<std::size_t>(i)]->hide();
    QApplication::setOverrideCursor(Qt::BusyCursor); // busy, yet the window stays usable
    // Gives no report if another unpack is running by now, which can happen because the dialog
    // above came after the first test.
    const std::optional<UnpackReport> report = RunUnpack(*hooks.archiver, first.path, answer, this);
    // Done before any return, because Qt stacks override cursors and each one set needs its own
    // restore.
    QApplication::restoreOverrideCursor();
    if (!report)
        return; // the unpack already running tells its own result
    const bool failed = UnpackFailed(*report);
    if (!failed)
        v.PlayVoice("OK!.WAV");
    Image17->hide();
    // An empty message means there is nothing to tell, so no box appears.
    const std::string message = UnpackMessage(*report);
    if (!message.empty())
        services_.dialogs.messageBox(
            message, Box::OkOnly | (failed ? Box::Exclamation : Box::Information), Caution);
}

void MainWindow::deleteKeptFiles() {
    if (fileActionRunning_)
        return;
    FileActionRunning running(fileActionRunning_);
    Voice& v = services_.voice;
    IdleTimersPaused paused(*Timer2, *Timer3, *Timer5);
    FilesPanelModel& rows = List1->rows();
    // `row` is an index into this listing. If the generation differs after the wait, the index may
    // point at another file, even when the panel is back in state 4.
    const int listing = rows.generation();
    auto panelShown = [&] {
        return services_.state.PanelState == 4 && rows.generation() == listing;
    };
    const int row = List1->currentRow();
    // A current row need not be selected. Without a selection the path is empty and no file is
    // removed.
    const std::string path = List1->isRowSelected(row) ? rows.pathAt(row) : std::string();
    if (!path.empty()) {
        if (IsReadOnly(path)) {
            caution("読み出し専用ファイルです、 消去出来ません。");
            return;
        }
        // The file goes before its row, so a failed removal leaves the list matching the disk.
        if (fileFailed(RemoveFile(path)))
            return;
    }
    if (List1->count() == 0)
        return;
    v.PlayVoice("OK!.WAV");
    if (!path.empty()) {
        Slot[1]->setPicture(BurningPicture);
        v.WaitSeconds(0.5);
        if (!panelShown())
            return; // the panel was turned meanwhile and has set its own pictures
        Slot[1]->setPicture(BurnPicture);
        rows.removeAt(row);
    }
    // Reached with no rows when the last kept file has just been removed.
    if (List1->count() == 0) {
        List1->clear();
        undoWideShift();
    }
}

void MainWindow::copyPlateUp(Qt::MouseButton button) {
    SharedState& s = services_.state;
    Voice& v = services_.voice;
    Dialogs& d = services_.dialogs;
    // The right button picks the destination folder; any other button copies the selected kept
    // file there.
    if (button == Qt::RightButton) {
        if (!hooks.chooseFolder)
            return;
        const std::string chosen = hooks.chooseFolder(s.CopyDir);
        // Both "X" and an empty answer mean no choice, and the old folder stays.
        if (chosen == "X" || chosen.empty())
            return;
        s.CopyDir = AsDestinationFolder(chosen);
        Label10->setText(QString::fromStdString(s.CopyDir));
        return;
    }
    // Besides a missing folder or a running action, a visible composer also blocks the copy.
    if (s.CopyDir.empty() || (Frame1 && Frame1->isVisible()) || fileActionRunning_)
        return;
    FileActionRunning running(fileActionRunning_);
    FilesPanelModel& rows = List1->rows();
    const int listing = rows.generation();
    const int row = List1->currentRow();
    const std::string path = List1->isRowSelected(row) ? rows.pathAt(row) : std::string();
    bool denied = false;
    if (!path.empty()) {
        // CopyDir is put straight before the name, so it must already end with a separator.
        const std::string target = s.CopyDir + NamePart(path);
        if (SameFile(path, target)) {
            caution("コピー先は元のファイルそのものです。\n" + NameForDisplay(path));
            return;
        }
        const Result<FileFacts> targetFacts = ReadFileFacts(target);
        // Code 53 alone is taken as no file of that name yet, which leads to a plain copy. Any
        // other failure stops before anything is written.
        if (!targetFacts && targetFacts.error().code != 53) {
            caution(FileFailureMessage(targetFacts.error().code));
            return;
        }
        auto copy = [&](const char* done) {
            v.PlayVoice("HAIT.WAV");
            v.PlayVoice("WAKARI.WAV");
            const Status st = CopyRegularFile(path, target, targetFacts.isOk(),
                                              [this] { services_.scheduler.runPendingEvents(0); });
            // Code 70 is remembered apart from other failures. It lets the handler run on to
            // restore the plate and show the closing message, while other failures return at once.
            denied = !st && st.error().code == 70;
            if (fileFailed(st))
                return false;
            Label10->setText(done);
            return true;
        };
        if (!targetFacts) {
            if (!copy("★コピ－完了★") && !denied)
                return;
        } else {
            const FileFacts source = ReadFileFacts(path).valueOr({});
            const int answer = d.messageBox(OverwriteQuestion(path, source, target, *targetFacts,
                                                              "    　    上書き  　　   パスする"),
                                            Box::YesNo | Box::Exclamation | Box::DefaultButton2,
                                            "ファイルコピー操作");
            // No is the default, so Enter keeps the existing file.
            if (answer == Box::Yes) {
                if (!copy("★上書き完了★") && !denied)
                    return;
            } else {
                v.PlayVoice("OK!.WAV");
            }
        }
        v.WaitSeconds(1); // long enough to read the plate
    }
    // Replaces the completion text with the folder again; without a selection it simply rewrites
    // the same folder.
    Label10->setText(QString::fromStdString(s.CopyDir));
    // The window is moved back only if the same listing is still showing, since the waits and
    // dialogs may have let the panel turn.
    if (s.PanelState == 4 && rows.generation() == listing)
        undoWideShift();
    if (denied)
        d.messageBox("書き込むことが出来ません。", Box::Exclamation, "注意でーす。");
}

} // namespace lumika
