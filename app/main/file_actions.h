#pragma once
// The actions on the files dropped on the character (burn, keep, view, unpack) and on the kept
// files (delete, copy to the copy destination), with the files of the last drop. What they show
// goes through the controls they are lent and the few steps they ask of the window.

#include "core/services.h"
#include "main/character_reactions.h"
#include "main/dropped_files.h"
#include "main/files_panel_list.h"
#include "main/main_window_hooks.h"
#include "main/slot_icons.h"

#include <functional>
#include <string>
#include <vector>

class QLabel;

namespace lumika {

class FileActions {
public:
    struct Controls {
        SlotIcons& slotIcons;
        QWidget& unpackIcon;      // Image17
        FilesPanelList& fileList; // List1
        QLabel& listTitle;        // Label2
        QLabel& copyText;         // Label10
    };
    // What the actions ask of the window.
    struct Window {
        std::function<bool()> mayTakeDrop; // compact, no slots and no management panel showing
        std::function<void(bool unpackable)> showDropPanel;
        std::function<bool()> compact;    // not widened
        std::function<void()> letFilesGo; // the drop's icons and the list go, the window compact
        std::function<void()> shiftForWideView;
        std::function<void()> undoWideShift;
        std::function<void()> widenForFirstLines;
        std::function<bool()> composerShown;
        QWidget* parent = nullptr; // of the unpack's progress box
    };
    // `hooks` are read when an action needs them (the archiver, the folder chooser).
    FileActions(Services& services, CharacterReactions& reactions, const MainWindowHooks& hooks,
                Controls controls, Window window);

    void acceptDrop(const std::vector<std::string>& paths);
    void burn();
    void keep();
    void view();
    void unpack();
    void deleteKeptFiles();
    void copyPlateUp(Qt::MouseButton button);

    const std::vector<DroppedFile>& droppedFiles() const { return droppedFiles_; }

private:
    // How a burn or keep goes on after one of its files: with the next one, with none (the
    // files are let go), or not at all (a failure: the icons stay).
    enum class FileStep { Next, StopAll, Failed };
    // Asks `question`, then runs `each` on the files of the current drop in turn.
    void askThenRunOnDrop(const char* question,
                          const std::function<FileStep(const DroppedFile&, int drop)>& each);
    bool ownsDropPanel(int drop) const;
    void caution(const std::string& text);
    bool fileFailed(const Status& st); // tells the failure; true when there was one

    Services& services_;
    CharacterReactions& reactions_;
    const MainWindowHooks& hooks_;
    SlotIcons& slots_;
    QWidget& unpackIcon_;
    FilesPanelList& fileList_;
    QLabel& listTitle_;
    QLabel& copyText_;
    Window window_;
    // The files of the last drop (the kept-files panel lists its own, in List1).
    std::vector<DroppedFile> droppedFiles_;
    std::string droppedExt_; // of the last dropped name with a dot; kept between drops
    // An action is running: no other starts, no drop is taken.
    bool fileActionRunning_ = false;
    int dropCount_ = 0; // accepted drops so far: an action knows whether its drop still shows
};

} // namespace lumika
