#pragma once
// MoveForm1 … MoveForm5, the sticky notes: a borderless window with a picture button (alarm
// and lock menu, folding) and the note's text. A note can be dragged, folded, edited, given an
// alarm and a lock, and peeled off, which hands its text back to the composer and frees the
// slot. Its details are written to the settings file when it closes.

#include "core/services.h"
#include "notes/note_hooks.h"
#include "notes/note_shape.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <QPoint>

#include <memory>
#include <string>

class QLabel;
class QMouseEvent;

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
    void activated();
    void peelOff();
    void showMenu();
    void enterAlarm();
    void passwordRoutine();
    void checkAlarm(); // Timer1
    void swingBell();  // Timer2

    // Controls by their form names.
    PictureBox* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    std::unique_ptr<Timer> Timer1, Timer2;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    bool dragEvent(QObject* watched, QEvent* event);
    bool mouseEvent(QObject* watched, QMouseEvent* event);

    Services& services_;
    PictureStore& pictures_;
    NoteHooks& hooks_;
    const int slot_;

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

    // A drag starts once the mouse has moved a little with a button held, so that clicks and
    // double-clicks on the text still reach it.
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragFrom_;   // global position of the press
    QPoint windowFrom_; // window position at the press
    bool dragging_ = false;
};

} // namespace lumika
