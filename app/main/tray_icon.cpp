/*
 * Puts an icon in the system tray whose menu shows or hides the main window, opens the settings
 * and help forms, and closes the main window to quit. The menu entry and a click on the icon share
 * toggleCharacter, while refresh brings the tool tip and the first entry's text up to date from
 * the shared state and the window's visibility.
 */
#include "main/tray_icon.h"

#include "core/form_names.h"
#include "main/main_window.h"
#include "settings/options_store.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace lumika {

TrayIcon::TrayIcon(MainWindow& main, Forms& forms, const SharedState& state)
    : main_(main), state_(state), menu_(std::make_unique<QMenu>()) {
    toggle_ = menu_->addAction(QString());
    settings_ = menu_->addAction("サービス設定…");
    help_ = menu_->addAction("ヘルプ");
    menu_->addSeparator();
    quit_ = menu_->addAction("終了");
    connect(toggle_, &QAction::triggered, this, [this] { toggleCharacter(); });
    connect(settings_, &QAction::triggered, this, [&forms] { forms.show(FormName::Settings); });
    connect(help_, &QAction::triggered, this, [&forms] { forms.show(FormName::Help); });
    connect(quit_, &QAction::triggered, this, [this] { main_.close(); });
    // The window can be shown or hidden by other means than this menu, so the first entry's
    // wording is worked out again each time the menu opens.
    connect(menu_.get(), &QMenu::aboutToShow, this, [this] { refresh(); });

    icon_ = new QSystemTrayIcon(main.windowIcon(), this);
    icon_->setContextMenu(menu_.get());
    // A click on the icon itself shows or hides her, as the first entry does.
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger)
            toggleCharacter();
    });
    // The caption follows the name; so does the tip.
    connect(&main, &QWidget::windowTitleChanged, this, [this] { refresh(); });
    // This has to come after both toggle_ and icon_ exist, since refresh writes to each of them.
    refresh();
    icon_->show();
}

TrayIcon::~TrayIcon() {
    // As a child of this object the icon would otherwise be deleted by the QObject base, after the
    // menu_ member is already gone.
    delete icon_; // before the menu it shows
    icon_ = nullptr;
}

void TrayIcon::refresh() {
    const std::string& name = state_.CharacterName;
    icon_->setToolTip(QString::fromStdString(name.empty() ? DefaultCharacterName : name));
    toggle_->setText(main_.isVisible() ? "キャラクターを隠す" : "キャラクターを表示");
}

void TrayIcon::toggleCharacter() {
    if (main_.isVisible()) {
        main_.hide();
    } else {
        main_.showNormal();
        main_.raise();
        main_.activateWindow();
    }
    // Hiding or showing leaves the window title alone, so no title signal would update the entry's
    // text.
    refresh();
}

} // namespace lumika
