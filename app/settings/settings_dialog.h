#pragma once
// Form2, "サービス設定": the on/off options, the character's name, the pop-ups' sounds and
// the reminder tables. It edits the shared state: what it saves is in force at once, and
// Cancel puts back what the settings file holds.

#include "core/form_names.h"
#include "core/services.h"
#include "settings/list_lines.h"
#include "settings/settings_hooks.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lumika {

class SettingsDialog : public Form {
public:
    static constexpr const char* Name = FormName::Settings;

    SettingsDialog(Forms& forms, Services& services, PictureStore& pictures, SettingsHooks& hooks);
    ~SettingsDialog() override;

    void onLoad() override;
    void onUnload() override;

protected:
    // Closing by the window manager discards the changes, as Cancel does.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One reminder frame's controls; the inputs its kind does not have stay null.
    struct Frame {
        const ReminderKindRow* kind = nullptr;
        QGroupBox* box = nullptr;
        QCheckBox* on = nullptr;
        std::array<QLineEdit*, EntryParts.size()> fields{}; // by part: date, time, message
        QComboBox* weekday = nullptr;
        QListWidget* list = nullptr;
        // What the kind's option box switches on and off: everything but the weekday combo.
        std::vector<QWidget*> switched;
    };
    void enableFrame(Frame& f, bool on);
    Frame& frameOf(ReminderKind kind);

    void placeWindow();
    void buildOptions();
    void buildSounds();
    void buildFrame(const ReminderKindRow& kind);
    void buildPortrait();
    void showStartAtLogin();
    void applyStartAtLogin();

    ReminderTable& tableOf(const Frame& f);
    void fillList(Frame& f, ListLayout layout);
    void editEntry(Frame& f, int row);
    void frameOk(Frame& f);
    QCheckBox* optionBox(Option o) const;

    void save();
    void ok();
    void cancel();
    void panStep();

    Services& services_;
    PictureStore& pictures_;
    SettingsHooks& hooks_;

    std::array<Frame, ReminderKindCount> frames_{};    // by reminder kind
    std::array<QLineEdit*, PopupCount> soundFields_{}; // by pop-up kind
    std::array<QString, PopupCount> soundShown_{};     // what each field was given to show
    void showSoundPath(PopupKind kind);
    QLineEdit* name_ = nullptr;
    QFrame* portraitFrame_ = nullptr;
    PictureBox* portrait_ = nullptr;
    std::unique_ptr<Timer> panTimer_;
    int panOffset_ = 0;
};

} // namespace lumika
