#pragma once
// MoveForm1 … MoveForm5, the sticky notes: a borderless window with a picture button (alarm
// and lock menu, folding) and the note's text. A note can be dragged, folded, edited, given an
// alarm and a lock, and peeled off, which hands its text back to the composer and frees the
// slot. Each detail is written to the settings file when it changes, and all of them again
// when the window closes. A text taller or wider than the screen scrolls inside the note.

#include "core/services.h"
#include "notes/note_editor.h"
#include "notes/note_hooks.h"
#include "notes/note_place.h"
#include "notes/note_shape.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <QPoint>
#include <QSize>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMouseEvent;
class QScrollBar;

namespace lumika {

class NoteWindow : public Form {
public:
    NoteWindow(Forms& forms, Services& services, PictureStore& pictures, NoteHooks& hooks,
               int slot);
    ~NoteWindow() override;

    void onLoad() override;
    void onUnload() override;

    int slot() const { return slot_; }
    const std::string& noteText() const { return noteText_; }
    bool locked() const { return !password_.empty(); }
    NoteFace face() const { return face_; }
    const std::string& alarmText() const { return AlarmText; }
    bool alarmRung() const { return AlarmRung; }

    // The window's handlers, also driven directly by tests.
    void buttonPress(Qt::MouseButton button);
    void buttonRelease(Qt::MouseButton button);
    void openEditor();
    NoteEditorContent editorContent() const; // what the editor shows of this note
    void activated();
    void peelOff();
    void showMenu();
    void enterAlarm();
    void passwordRoutine();
    void checkAlarm(); // Timer1
    void swingBell();  // Timer2
    // Whether the alarm is being watched for (Timer1) and the bell swings (Timer2).
    bool checksAlarm() const;
    bool swingsBell() const;

    // A new note from the composer: a place where it is not seen (under the main window or
    // another note, or off the screen) is exchanged for a free one beside the main window.
    void placeNewNote();
    // The scroll bars of a text that does not fit on the screen; nullptr until one is needed.
    QScrollBar* downBar() const { return downBar_; }
    QScrollBar* acrossBar() const { return acrossBar_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void setFace(NoteFace face);
    void setShape(NoteShape shape);
    void setText(const std::string& text);
    void applyLook();
    void ring();
    void openAlarmFile();
    void updateAlarmCheck();
    void stopBell();
    void refuseLocked();
    bool normalState() const;
    std::vector<NoteRect> otherNotes() const; // where the other notes that are shown lie
    void placeBesideMainWindow();
    void writePlace();
    void writeKey(const char* key, const std::string& value);
    std::string storedAlarm() const;
    void showScrollBars(const NoteView& view);
    void scrollText();
    bool wheel(QEvent* event);
    bool dragEvent(QObject* watched, QEvent* event);
    bool mouseEvent(QObject* watched, QMouseEvent* event);

    Services& services_;
    PictureStore& pictures_;
    NoteHooks& hooks_;
    const int slot_;

    PictureBox* menuButton_ = nullptr;  // Image1: the alarm and lock menu, and folding
    QLabel* textLabel_ = nullptr;       // Label1: the note's text
    std::unique_ptr<Timer> alarmCheck_; // Timer1
    std::unique_ptr<Timer> bellSwing_;  // Timer2

    std::string noteText_;
    std::string alarmValue_; // TIME_1, written back when the window closes
    std::string AlarmText;   // the alarm in force this run; empty: none
    bool AlarmRung = false;
    std::string AlarmSoundFile;
    std::string AlarmFile;
    std::string fontChoice_, textColourChoice_, backColourChoice_;
    std::string folded_; // PSTX_4
    std::string password_;
    NoteFace face_ = NoteFace::Empty;
    bool pressRefused_ = false; // the press on a locked button already told the user
    QScrollBar* downBar_ = nullptr;
    QScrollBar* acrossBar_ = nullptr;
    QSize shown_; // the part of the text in view while it scrolls; invalid when it fits

    // The place is the note's own unless it was pulled onto the screen from a screen that is
    // gone: then the saved place stays until the user moves the note.
    bool placeKept_ = true;
    bool userPlaced_ = false;           // the user has dragged the note: its moves are written
    std::unique_ptr<Timer> placeTimer_; // writes the place a moment after the last move

    // A drag starts once the mouse has moved a little with a button held, so that clicks and
    // double-clicks on the text still reach it.
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragFrom_;   // global position of the press
    QPoint windowFrom_; // window position at the press
    bool dragging_ = false;
};

} // namespace lumika
