/*
 * Puts the launch control's buttons behind the LaunchButtons interface, so that callers handle
 * plain QWidget pointers and std::string. create makes the host on its first call and the buttons
 * from it; the other methods turn the pointer back into a LaunchButton and forward to it.
 */
#include "launch_adapter.h"

#include "launchhost/launch_button.h"

namespace lumika {
namespace {

// An unchecked cast: only a widget that came from create may be passed in. A null from create must
// stay with the caller, as the methods below use the result at once.
launchhost::LaunchButton* as(QWidget* w) {
    return static_cast<launchhost::LaunchButton*>(w);
}

constexpr int BackColorEntry = 2; // the standard BackColor property's place in the list

} // namespace

QWidget* HostLaunchButtons::create(QWidget* parent) {
    // The host is kept even when unavailable, so a later call asks the same one again.
    if (!host_)
        host_.emplace(options_, hooks_);
    return host_->isAvailable() ? host_->createButton(parent) : nullptr;
}

void HostLaunchButtons::setPath(QWidget* b, const std::string& path) {
    as(b)->setPathBytes(path); // a program's path is bytes, UTF-8 or not
}

std::string HostLaunchButtons::path(QWidget* b) const {
    return as(b)->pathBytes();
}

void HostLaunchButtons::setCaption(QWidget* b, const std::string& caption) {
    as(b)->setCaption(QString::fromStdString(caption));
}

std::string HostLaunchButtons::caption(QWidget* b) const {
    return as(b)->caption().toStdString();
}

void HostLaunchButtons::onEvents(QWidget* b, std::function<void()> click,
                                 std::function<void()> doubleClick) {
    // b is also the context object, so the connections end with the button. A second call adds
    // handlers beside the first ones.
    QObject::connect(as(b), &launchhost::LaunchButton::clicked, b, std::move(click));
    QObject::connect(as(b), &launchhost::LaunchButton::doubleClicked, b, std::move(doubleClick));
}

// Overwrites the caption, so a real one has to be set afterwards.
void HostLaunchButtons::makeLauncherButton(QWidget* w) {
    launchhost::LaunchButton* b = as(w);
    b->setPropertyNumber(LAUNCH_PROP_STYLE, 2); // icon only
    b->setFlag(LAUNCH_PROP_TOOLTIP, true);
    b->setFlag(LAUNCH_PROP_ICONSTRETCH, true);
    b->setFlag(LAUNCH_PROP_EMBOSS, false);
    b->setFlag(LAUNCH_PROP_SCREENSAVER, false);
    b->setFlag(LAUNCH_PROP_FOCUSFLUSH, false);
    b->setCaption("未登録");
}

void HostLaunchButtons::makeBossButton(QWidget* w) {
    launchhost::LaunchButton* b = as(w);
    b->setFlag(LAUNCH_PROP_SCREENSAVER, true);
    b->setPropertyNumber(LAUNCH_PROP_STYLE, 2); // icon only
    b->setFlag(LAUNCH_PROP_FOCUSFLUSH, true);
    b->setFlag(LAUNCH_PROP_TOOLTIP, false);
    b->setFlag(LAUNCH_PROP_EMBOSS, false);
    b->setFlag(LAUNCH_PROP_ICONSTRETCH, false);
    b->setPropertyNumber(BackColorEntry, 0xC0C0C0);
    b->setCaption("LaunchBtn6");
}

} // namespace lumika
