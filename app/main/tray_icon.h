#pragma once
// The icon in the desktop's system tray: the character's name as its tip and a small menu to
// show or hide her, open the settings or the help, and quit. Quitting closes the main window,
// so it ends the program the same way, with its saves. Where the desktop has no tray the icon
// is simply not seen (and appears when a tray turns up later).

#include "core/shared_state.h"
#include "ui/forms.h"

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace lumika {

class MainWindow;

class TrayIcon : public QObject {
public:
    TrayIcon(MainWindow& main, Forms& forms, const SharedState& state);
    ~TrayIcon() override;

    QSystemTrayIcon& icon() const { return *icon_; }
    QAction* toggleAction() const { return toggle_; }
    QAction* settingsAction() const { return settings_; }
    QAction* helpAction() const { return help_; }
    QAction* quitAction() const { return quit_; }

    // Brings the tip and the show/hide entry up to date (also done before the menu opens).
    void refresh();

private:
    void toggleCharacter();

    MainWindow& main_;
    const SharedState& state_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;
    QAction* toggle_ = nullptr;
    QAction* settings_ = nullptr;
    QAction* help_ = nullptr;
    QAction* quit_ = nullptr;
};

} // namespace lumika
