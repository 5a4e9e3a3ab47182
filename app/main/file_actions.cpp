// The actions on the files dropped on the character (burn, keep, view, unpack) and on the kept
// files (delete, copy to the copy destination).
//
// Every action works on what it was started with: the files of its drop, or the kept file
// selected when it began. Its waits let the user turn the panel meanwhile; the action then
// goes on with its files but leaves the panel that is showing alone.

#include "main/file_actions.h"

#include "core/failure_cause.h"

#include "core/text_encoding.h"

#include "main/file_moves.h"
#include "main/unpack_report.h"
#include "main/unpack_runner.h"

#include <QApplication>
#include <QLabel>

#include <filesystem>

namespace lumika {
namespace {

// The idle animation rests while a file action runs and starts again however it ends; the
// night urging stops for good.
class IdleTimersPaused {
public:
    explicit IdleTimersPaused(CharacterReactions& r) : r_(r) {
        r_.stopUrging();
        r_.pauseIdle();
    }
    ~IdleTimersPaused() { r_.resumeIdle(); }
    IdleTimersPaused(const IdleTimersPaused&) = delete;
    IdleTimersPaused& operator=(const IdleTimersPaused&) = delete;

private:
    CharacterReactions& r_;
};

// Marks a file action as running for as long as it lasts.
class FileActionRunning {
public:
    // A plain flag, not a count: a nested guard would clear it while the outer action still runs.
    // Callers therefore test the flag before making one.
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

FileActions::FileActions(Services& services, CharacterReactions& reactions,
                         const MainWindowHooks& hooks, Controls controls, Window window)
    : services_(services), reactions_(reactions), hooks_(hooks), slots_(controls.slotIcons),
      unpackIcon_(controls.unpackIcon), fileList_(controls.fileList),
      listTitle_(controls.listTitle), copyText_(controls.copyText), window_(std::move(window)) {}

void FileActions::caution(const std::string& text) {
    services_.dialogs.messageBox(text, Box::OkOnly, Caution);
}

// Returns true on failure, the reverse of a Status, after telling the user the fixed message for
// the code.
bool FileActions::fileFailed(const Status& st) {
    if (st)
        return false;
    caution(FileFailureMessage(st.error().code));
    return true;
}

// State 10 is the drop panel, and the count tells one drop from the next: an action begun with
// drop 3 no longer owns the panel once the count is 4 or another panel shows.
bool FileActions::ownsDropPanel(int drop) const {
    return services_.state.PanelState == 10 && dropCount_ == drop;
}

void FileActions::acceptDrop(const std::vector<std::string>& paths) {
    SharedState& s = services_.state;
    // A drop during an action is refused whole, before the waiting files or the count are touched.
    if (fileActionRunning_ || !window_.mayTakeDrop())
        return;
    reactions_.urgeWhileFilesWait();
    reactions_.pauseIdle();
    s.PanelState = 10;
    ++dropCount_;

    // A new drop replaces the waiting files; it does not add to them.
    droppedFiles_.clear();
    for (const std::string& p : paths) {
        droppedFiles_.push_back(DescribeDrop(p));
        const NameSplit split = SplitName(droppedFiles_.back().name);
        if (split.hasDot)
            droppedExt_ = split.ext;
    }

    reactions_.filesTaken();

    // The unpack icon is offered for an LZH extension with a working archiver; the hook is tested
    // before it is called, since it may be unset.
    window_.showDropPanel(IsLzhExtension(droppedExt_) && hooks_.archiver &&
                          hooks_.archiver->available());
    reactions_.resumeIdle();
}

// The shared course of burn and keep: ask, then call `each` for one file after another with the
// number of its drop. Next goes on, StopAll ends the loop and still lets the files go, and Failed
// leaves the panel as it is.
void FileActions::askThenRunOnDrop(const char* question,
                                   const std::function<FileStep(const DroppedFile&, int)>& each) {
    if (fileActionRunning_)
        return;
    FileActionRunning running(fileActionRunning_);
    // Copies, so the loop holds its own list and drop number through the question and the waits.
    const std::vector<DroppedFile> files = droppedFiles_;
    const int drop = dropCount_;
    Voice& v = services_.voice;
    IdleTimersPaused paused(reactions_);
    v.PlayVoice("OK!.WAV");
    // A refusal ends here without letting the files go, so they keep waiting on the panel.
    if (services_.dialogs.messageBox(question, Box::OkCancel, ConfirmTitle) != Box::Ok) {
        v.PlayVoice(reactions_.night() ? "DAMEEE.WAV" : "UFUT.WAV");
        return;
    }
    v.PlayVoice("HAIT.WAV");
    v.PlayVoice("WAKARI.WAV");
    for (const DroppedFile& f : files) {
        const FileStep step = each(f, drop);
        if (step == FileStep::Failed)
            return; // the icons stay, so the user can try again
        if (step == FileStep::StopAll)
            break;
    }
    // Reached after the last file or a StopAll; skipped when the panel has been turned to
    // something else.
    if (ownsDropPanel(drop))
        window_.letFilesGo();
}

void FileActions::burn() {
    askThenRunOnDrop("すべて燃やしてもいいですか？", [this](const DroppedFile& f, int drop) {
        Voice& v = services_.voice;
        // The burning picture shows for one second. Ownership is tested before and again after the
        // wait, because the user may turn the panel in between, and role 1 would then belong to
        // another panel.
        if (ownsDropPanel(drop))
            slots_.setRole(1, SlotRole::Burning);
        v.WaitSeconds(1);
        if (ownsDropPanel(drop))
            slots_.setRole(1, SlotRole::Burn);
        const std::string shown = NameForDisplay(f.path);
        // Folders and read-only files are told and passed over; the remaining files are still
        // burned.
        if (KindOf(f.path) == EntryKind::Folder) {
            caution("フォルダーは燃やせません。\n" + shown);
            return FileStep::Next;
        }
        if (IsReadOnly(f.path)) {
            caution("読み出し専用ファイルです。" + shown);
            return FileStep::Next;
        }
        const Status st = RemoveFile(f.path);
        if (!st) {
            caution(FileFailureNamingFile("燃やせませんでした。", st.error().code, f.path));
            // Ends the run: if the second of three files fails, the first is gone and the third is
            // untouched.
            return FileStep::Failed;
        }
        return FileStep::Next;
    });
}

void FileActions::keep() {
    // Captured by reference below, which holds because askThenRunOnDrop calls the action before it
    // returns and does not store it.
    const std::string folder = services_.state.ProgramDir + "FILE_X/";
    askThenRunOnDrop("預かってもいいですか？", [this, &folder](const DroppedFile& f, int) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec); // a failure is told by the move
        const std::string target = folder + f.name;
        const std::string shown = NameForDisplay(f.path);
        const EntryKind kind = KindOf(f.path);
        if (kind == EntryKind::Folder || kind == EntryKind::Other) {
            caution(kind == EntryKind::Folder
                        ? "フォルダーは預かれません。\n" + shown
                        : "普通のファイルではないので預かれません。\n" + shown);
            return FileStep::Next;
        }
        if (IsReadOnly(f.path)) {
            caution("読み出し専用ファイルです。" + shown);
            return FileStep::Next;
        }
        // Catches a file dropped from FILE_X itself. Tested before the overwrite question, which
        // would otherwise offer to replace a file with itself.
        if (SameFile(f.path, target)) {
            caution("このファイルはもう預かっています。\n" + shown);
            return FileStep::Next;
        }
        const Result<FileFacts> targetFacts = ReadFileFacts(target);
        // Code 71 ends the whole run, as the remaining files go to the same folder. Other
        // failures, such as 53 for a missing target, count as nothing to replace, and the move
        // reports any trouble.
        if (!targetFacts && targetFacts.error().code == 71) {
            caution(FileFailureMessage(71));
            return FileStep::StopAll;
        }
        const bool replace = targetFacts.isOk();
        if (replace) {
            // A folder of the same name is never offered for overwriting; this file is passed over
            // and the next one follows.
            if (KindOf(target) == EntryKind::Folder) {
                caution("同じ名前のフォルダーがあるので預かれません。\n" + NameForDisplay(target));
                return FileStep::Next;
            }
            // If the source cannot be looked at, the question still appears, with size 0 and an
            // empty stamp.
            const FileFacts source = ReadFileFacts(f.path).valueOr({});
            const int answer = services_.dialogs.messageBox(
                OverwriteQuestion(f.path, source, target, *targetFacts,
                                  "  　上書き　　  パスする　　 すべての転送中止"),
                Box::YesNoCancel | Box::Exclamation | Box::DefaultButton2, "ファイル移動操作");
            // Yes overwrites, No passes over this file and Cancel stops the rest. The second
            // button is the default, so a hasty Enter overwrites nothing.
            if (answer == Box::Cancel)
                return FileStep::StopAll;
            if (answer != Box::Yes)
                return FileStep::Next;
        }
        // A long copy to another disk lets the windows go on between its chunks.
        const MoveOutcome m = MoveRegularFile(f.path, target, replace,
                                              [this] { services_.scheduler.runPendingEvents(0); });
        if (!m.moved) {
            caution(FileFailureNamingFile("預かれませんでした。", m.moved.error().code, f.path));
            return FileStep::Failed;
        }
        // A new file whose source cannot go is only copied; a replaced one says so, and so
        // does a source written to after it was copied.
        if (!m.sourceRemoved && (replace || m.sourceRemoved.error().code == ChangedWhileCopied)) {
            caution(FileFailureNamingFile("元のファイルを消せませんでした。",
                                          m.sourceRemoved.error().code, f.path));
            // The copy is already in FILE_X at this point; Failed stops the run and leaves the
            // icons standing.
            return FileStep::Failed;
        }
        return FileStep::Next;
    });
}

void FileActions::view() {
    if (fileActionRunning_)
        return;
    FileActionRunning running(fileActionRunning_);
    const std::vector<DroppedFile> files = droppedFiles_;
    Voice& v = services_.voice;
    IdleTimersPaused paused(reactions_);
    if (window_.compact())
        window_.shiftForWideView();
    fileList_.clear();
    // Outside the compact window no first lines are listed: the files are let go and the list
    // stays empty.
    if (!window_.compact()) {
        v.PlayVoice("OK!.WAV");
        window_.letFilesGo();
        return;
    }
    slots_.button(1)->hide();
    slots_.button(2)->hide();
    unpackIcon_.hide();
    v.PlayVoice("HAIT.WAV");
    v.PlayVoice("WAKARI.WAV");
    listTitle_.setText(" File_Name  ﾌｧｨﾙ一行内容．．．．");
    window_.widenForFirstLines();
    // One row per file: the name as text, three spaces, then the first line or the note why it
    // cannot be read. The file is opened by its raw path, not by the shown name.
    for (const DroppedFile& f : files)
        fileList_.rows().addLine(
            QString::fromStdString(NameForDisplay(f.name) + "   " + FirstLineOf(f.path)));
}

// Unpacks the first dropped file into a folder the user confirms. UnpackRunning guards against a
// second run; fileActionRunning_ is neither tested nor set here.
void FileActions::unpack() {
    Voice& v = services_.voice;
    if (droppedFiles_.empty() || !hooks_.archiver || UnpackRunning())
        return;
    const DroppedFile first = droppedFiles_.front(); // a drop while it runs changes the list
    v.PlayVoice("HAIT.WAV");
    v.PlayVoice("WAKARI.WAV");
    InputRequest ask;
    ask.title = "解凍先ﾃﾞｨﾚｸﾄﾘｰ";
    // The archive's own folder is offered, so a plain OK unpacks beside it.
    ask.defaultText = first.dir;
    ask.prompt = "解凍先ﾃﾞｨﾚｸﾄﾘｰの確認\r\n変更をしない場合はそのまま　ＯＫ　してね\r\n\r\n"
                 "--------------------\r\nﾌｧｲﾙ = " +
                 first.name + "\r\n--------------------\r\n\r\n\r\n\r\n圧縮ﾌｧｲﾙの解凍先";
    // Cancelling and clearing the field both give an empty answer, and both end the action.
    const std::string answer = services_.dialogs.inputBox(ask).value_or("");
    if (answer.empty()) {
        v.PlayVoice("OK!.WAV");
        return;
    }
    v.PlayVoice("WAKARI.WAV");
    slots_.hideAll();
    QApplication::setOverrideCursor(Qt::BusyCursor); // busy, yet the window stays usable
    const std::optional<UnpackReport> report =
        RunUnpack(*hooks_.archiver, first.path, answer, window_.parent);
    // Qt stacks override cursors, so each one set needs its restore; it stands before the return
    // below so that no path leaves the busy cursor on.
    QApplication::restoreOverrideCursor();
    if (!report)
        return; // the unpack already running tells its own result
    const bool failed = UnpackFailed(*report);
    if (!failed)
        v.PlayVoice("OK!.WAV");
    unpackIcon_.hide();
    // An empty message means there is nothing to tell, and no box is opened.
    const std::string message = UnpackMessage(*report);
    if (!message.empty())
        services_.dialogs.messageBox(
            message, Box::OkOnly | (failed ? Box::Exclamation : Box::Information), Caution);
}

// Deletes the selected kept file: first on the disk, then, after the burning picture, its row in
// the list.
void FileActions::deleteKeptFiles() {
    if (fileActionRunning_)
        return;
    FileActionRunning running(fileActionRunning_);
    Voice& v = services_.voice;
    IdleTimersPaused paused(reactions_);
    FilesPanelModel& rows = fileList_.rows();
    // The generation marks this listing. If it differs after the wait, `row` may point at another
    // file and must not be used.
    const int listing = rows.generation();
    auto panelShown = [&] {
        return services_.state.PanelState == 4 && rows.generation() == listing;
    };
    const int row = fileList_.currentRow();
    // Without a selected row the path is empty: nothing is deleted, and just the sound plays if
    // the list has rows.
    const std::string path = fileList_.isRowSelected(row) ? rows.pathAt(row) : std::string();
    if (!path.empty()) {
        if (IsReadOnly(path)) {
            caution("読み出し専用ファイルです、 消去出来ません。");
            return;
        }
        // A failed removal returns before the picture and the row change, so the list still shows
        // the file that is still there.
        if (fileFailed(RemoveFile(path)))
            return;
    }
    if (fileList_.count() == 0)
        return;
    v.PlayVoice("OK!.WAV");
    if (!path.empty()) {
        slots_.setRole(1, SlotRole::Burning);
        v.WaitSeconds(0.5);
        if (!panelShown())
            return; // the panel was turned meanwhile and has set its own pictures
        slots_.setRole(1, SlotRole::Burn);
        rows.removeAt(row);
    }
    // With the last row gone the panel has nothing wide to show, so the window shift is taken
    // back.
    if (fileList_.count() == 0) {
        fileList_.clear();
        window_.undoWideShift();
    }
}

// The right button chooses the copy destination; another button copies the selected kept file
// there and uses the plate to show the result.
void FileActions::copyPlateUp(Qt::MouseButton button) {
    SharedState& s = services_.state;
    Voice& v = services_.voice;
    Dialogs& d = services_.dialogs;
    if (button == Qt::RightButton) {
        if (!hooks_.chooseFolder)
            return;
        const std::string chosen = hooks_.chooseFolder(s.CopyDir);
        // Either answer leaves the destination as it was.
        if (chosen == "X" || chosen.empty())
            return;
        // Stored with one trailing "/", so the copy below can simply append the name: "/a/" and
        // "b.txt" give "/a/b.txt".
        s.CopyDir = AsDestinationFolder(chosen);
        copyText_.setText(QString::fromStdString(s.CopyDir));
        return;
    }
    if (s.CopyDir.empty() || window_.composerShown() || fileActionRunning_)
        return;
    FileActionRunning running(fileActionRunning_);
    FilesPanelModel& rows = fileList_.rows();
    const int listing = rows.generation();
    const int row = fileList_.currentRow();
    const std::string path = fileList_.isRowSelected(row) ? rows.pathAt(row) : std::string();
    bool denied = false;
    if (!path.empty()) {
        // Fixed before the copy starts: the right button's branch does not test
        // fileActionRunning_, so CopyDir may change while a long copy runs.
        const std::string target = s.CopyDir + NamePart(path);
        if (SameFile(path, target)) {
            caution("コピー先は元のファイルそのものです。\n" + NameForDisplay(path));
            return;
        }
        const Result<FileFacts> targetFacts = ReadFileFacts(target);
        // Code 53, no such file, means the name is free. Another code means the target could not
        // be looked at, so nothing is written.
        if (!targetFacts && targetFacts.error().code != 53) {
            caution(FileFailureMessage(targetFacts.error().code));
            return;
        }
        auto copy = [&](const char* done) {
            v.PlayVoice("HAIT.WAV");
            v.PlayVoice("WAKARI.WAV");
            const Status st = CopyRegularFile(path, target, targetFacts.isOk(),
                                              [this] { services_.scheduler.runPendingEvents(0); });
            // Code 70 is noted apart from other failures: the caller then goes on, restores the
            // plate and tells it once more in a box at the end.
            denied = !st && st.error().code == 70;
            if (fileFailed(st))
                return false;
            copyText_.setText(done);
            return true;
        };
        if (!targetFacts) {
            // A failure other than code 70 ends the action here, already told by fileFailed, with
            // the plate unchanged.
            if (!copy("★コピ－完了★") && !denied)
                return;
        } else {
            const FileFacts source = ReadFileFacts(path).valueOr({});
            const int answer = d.messageBox(OverwriteQuestion(path, source, target, *targetFacts,
                                                              "    　    上書き  　　   パスする"),
                                            Box::YesNo | Box::Exclamation | Box::DefaultButton2,
                                            "ファイルコピー操作");
            if (answer == Box::Yes) {
                if (!copy("★上書き完了★") && !denied)
                    return;
            } else {
                // Passing copies nothing, yet goes on to the same wait and plate refresh as a
                // finished copy.
                v.PlayVoice("OK!.WAV");
            }
        }
        v.WaitSeconds(1); // long enough to read the plate
    }
    // Puts the destination back in place of the result text, including one chosen during the copy.
    copyText_.setText(QString::fromStdString(s.CopyDir));
    // The shift belongs to the listing the action began with; a panel turned or filled anew
    // meanwhile keeps its own.
    if (s.PanelState == 4 && rows.generation() == listing)
        window_.undoWideShift();
    if (denied)
        d.messageBox("書き込むことが出来ません。", Box::Exclamation, "注意でーす。");
}

} // namespace lumika
