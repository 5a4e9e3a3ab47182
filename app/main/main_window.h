#pragma once
// Form1, the character window: the girl's picture cut from the frame strip, the pop-up menu,
// the chain of panels opened from the panel button, the free-resource read-outs and the boss
// button. It is made of parts that each read alone:
//   layout and pictures          main_window_layout.cpp
//   the panel chain              panel_chain.h (the rule), main_window_panels.cpp (the step),
//                                main_window_picture.cpp (the pictures of each state)
//   the icon slots               slot_role.h (the rule), slot_icons.h
//   the menu and boss button     menu_box.h, main_window_menu.cpp
//   reactions, idle, doze        character_reactions.h; main_window_mouse.cpp routes the mouse
//   resource monitor, caption    main_window_monitor.cpp
//   accessories, launcher row    main_window_accessories.cpp
//   dropped and kept files       file_actions.h; main_window_files.cpp (the window's side)

#include "cdplayer/cd_control.h"
#include "core/form_names.h"
#include "core/popups.h"
#include "core/ports/archiver.h"
#include "core/ports/pointer_motion.h"
#include "core/services.h"
#include "core/sight.h"
#include "main/character_reactions.h"
#include "main/character_rules.h"
#include "main/clock/timekeeping.h"
#include "main/composer.h"
#include "main/dropped_files.h"
#include "main/file_actions.h"
#include "main/files_panel_list.h"
#include "main/icon_button.h"
#include "main/idle_watch.h"
#include "main/launch_buttons.h"
#include "main/main_window_hooks.h"
#include "main/menu_box.h"
#include "main/panel_chain.h"
#include "main/slot_icons.h"
#include "main/window_shifts.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <QColor>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace lumika {

// The frame strip: 6 rows × 5 columns of 132 × 132 cells, numbered row by row.
inline constexpr const char* CharacterFramesFile = "FRAMES.BMP";
inline constexpr int FrameCell = 132;

class MainWindow : public Form {
public:
    static constexpr const char* Name = FormName::Main;

    MainWindow(Forms& forms, Services& services, PictureStore& pictures, Popups& popups,
               LaunchButtons* launchButtons = nullptr, MainWindowHooks hooks = {});
    ~MainWindow() override;

    // The controls her first frame does not show, and the window's icon: made once she is on
    // the screen, before anything else is handled.
    void buildRest();

    // Cell n of the frame strip on the character picture and the menu box.
    void ShowFrame(int n);
    int currentFrame() const { return frame_; }

    // The compact client area: 121 × 129 pixels, or the character picture's size with SET_4.
    void SetCompactSize();
    void SetCompactWidth();
    void CollapseAll();
    void AdvancePanel();
    bool isNormalState() const;

    // The window's handlers, also driven directly by tests. Coordinates are twips of the
    // control the event happened on.
    void pictureDown(Qt::MouseButton button);
    void pictureMove(int xTwips, int yTwips);
    void pictureUp(Qt::MouseButton button);
    void pictureDoubleClick();
    void menuDown(int yTwips);
    void menuMove(int yTwips);
    void hotspotDoubleClick();
    void panelButtonUp(Qt::MouseButton button);
    void tickTimer2(); // the free-resource monitor and the caption
    void tickTimer7();

    // Files dropped on the character and the actions on them.
    void acceptDrop(const std::vector<std::string>& paths);
    void slotUp(int slot, Qt::MouseButton button);
    void burn();
    void keep();
    void view();
    void unpack();
    void deleteKeptFiles();

    // The accessories panel and the launcher row.
    void slotDown(int slot, Qt::MouseButton button);
    void clipSlotUp(int slot, Qt::MouseButton button);
    void composerIcon();
    void tarotIcon();
    void calculatorIcon();
    void calendarIconUp(Qt::MouseButton button);
    void launcherClick(int n);
    void launcherDoubleClick(int n);
    void copyPlateUp(Qt::MouseButton button);

    // A picture of the window in panel state `state`, for the function explanation; null for a
    // state that has no panel.
    QPixmap panelPicture(int state);

    // Wide views (note composer, first-line view) move the window with TS12 on.
    void shiftForWideView();
    void undoWideShift();

    // The note composer, made the first time it is wanted.
    Composer* composer();
    // A composer text that was never made a note is let go without asking.
    void forgetUnsavedComposerText();

    // Who can see her: the display's and the session's watchers report here, the window itself
    // its minimised and hidden states. Her drawing timers rest while nobody can.
    Sight& sight() { return sight_; }

    // What the window asks of the program and other windows; the program and tests set them.
    MainWindowHooks& hooks() { return hooks_; }
    void setOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }
    void setLowResourceThreshold(int percent) { lowResourceThreshold_ = percent; }

    // Read-only views for the program and tests; the controls are found by their form names.
    QWidget* launchButton(int n) const { return launchButtons_[static_cast<std::size_t>(n)]; }
    QRect panelButtonArea() const; // where the panel button lies, in window pixels
    Timekeeping& clock() const { return *clock_; }
    Timer& Timer2() const { return *timer2_; }
    Timer& Timer7() const { return *timer7_; }
    DozeWatch& Timer10() const { return reactions_->Timer10(); }
    Timer& Timer11() const { return reactions_->Timer11(); }
    bool DragArmed() const { return dragArmed_; }
    int NightTouchCount() const { return reactions_->NightTouchCount(); }
    bool sleeping() const { return reactions_->sleeping(); }
    bool readoutsPinned() const { return resources_.pinned; }
    const std::vector<DroppedFile>& droppedFiles() const { return files_->droppedFiles(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFirstFrame(Popups& popups);
    IconButton* icon(PanelControl control, const char* file); // on the picture
    void speakReadout(QLabel* label);
    void buildTimers();
    void applySight();
    void updateTimer7();
    void buildFileActions();
    void hideMenu();
    void showMenu();
    void setBossButtonShown(bool shown);
    bool bossButtonShown() const;
    void hidePanelElements();
    // The control the panel chain knows as `c`; null for one the program runs without.
    QWidget* control(PanelControl c) const;
    void place(PanelControl c); // shown at its place
    // Shows the controls of panel state `state` at their places, each slot in its role.
    void showPanelControls(int state);
    // Hides what the step from `from` to `to` takes away.
    void hidePanelControls(int from, int to);
    void setLaunchRowShown(bool shown);
    void setResourceReadouts(bool enabled);
    void undoShifts();
    void fillKeptFiles();
    void setOuterWidthTwips(int twips);
    int leftTwips() const;
    void setLeftTwips(int left);
    bool night() const;
    bool lowResources() const;
    bool isCompact() const;
    void letFilesGo();
    void showDropPanel(bool unpackable);
    bool mayTakeDrop() const;

    Services& services_;
    PictureStore& pictures_;
    LaunchButtons* launch_;
    MainWindowHooks hooks_;
    std::function<void()> onClose_; // the program's exit, run on any close
    int frame_ = -1;
    int compactWidth_ = 121;
    int lowResourceThreshold_ = 20;
    bool dragArmed_ = false;
    WindowShifts shifts_;
    ResourceMonitor resources_;
    FreeResources freeNow_;
    Sight sight_;
    bool seen_ = true; // as last applied

    // The controls, each with its form name as object name.
    PictureBox* characterBox_ = nullptr;      // Picture1
    std::unique_ptr<MenuBox> menu_;           // Picture11 with Label11 and Shape2
    IconButton* panelButton_ = nullptr;       // Image4
    QLabel* systemReadout_ = nullptr;         // Label3
    QLabel* gdiReadout_ = nullptr;            // Label4
    QLabel* userReadout_ = nullptr;           // Label5
    QLabel* nightHotspot_ = nullptr;          // Label6
    QLabel* slotText_ = nullptr;              // Label7
    IconButton* tarotIcon_ = nullptr;         // Image26
    std::unique_ptr<SlotIcons> slots_;        // Image1, Image2, Image3
    IconButton* composerIcon_ = nullptr;      // Image10
    IconButton* calculatorIcon_ = nullptr;    // Image11
    IconButton* calendarIcon_ = nullptr;      // Image15
    IconButton* unpackIcon_ = nullptr;        // Image17
    std::array<QWidget*, 7> launchButtons_{}; // LaunchBtn1..5 the launcher row, 6 the boss button
    CdControl* cdPlayer_ = nullptr;           // MMControl1; null without a CD port
    QPushButton* cdSwitch_ = nullptr;         // Command2
    QWidget* copyPlate_ = nullptr;            // Shape1
    QLabel* copyText_ = nullptr;              // Label10
    Composer* composer_ = nullptr;            // Frame1, made by composer() when first wanted
    QLabel* listTitle_ = nullptr;             // Label2
    FilesPanelList* fileList_ = nullptr;      // List1

    std::unique_ptr<IdleLoop> timer2_; // the resource monitor and the idle blink
    std::unique_ptr<Timer> timer7_;
    // Her reactions, idle animation and doze (Timer3, Timer5, Timer10, Timer11).
    std::unique_ptr<CharacterReactions> reactions_;
    // The actions on the dropped and the kept files, with the files of the last drop.
    std::unique_ptr<FileActions> files_;
    // The clock, alarm, reminders and calls and the management panel's controls.
    std::unique_ptr<Timekeeping> clock_;
};

} // namespace lumika
