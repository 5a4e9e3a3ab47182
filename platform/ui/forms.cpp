#include "forms.h"

#include "map_again.h"
#include "window_ops.h"
#include "workspaces.h"

#include <QCloseEvent>
#include <QWindow>

namespace lumika {

// Keeps a top-level form reachable: checked at its first expose after each show, when the
// window manager has framed it and its real size is known.
class ReachGuard : public QObject {
public:
    explicit ReachGuard(Form* form) : QObject(form), form_(form) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::Show && form_->isWindow()) {
            // Qt may give the form a different native window later, so the filter follows the
            // handle found at each show.
            if (QWindow* w = form_->windowHandle(); w && w != window_) {
                window_ = w;
                w->installEventFilter(this);
            }
            waitingForExpose_ = true;
        } else if (watched == window_ && event->type() == QEvent::Expose && waitingForExpose_ &&
                   window_->isExposed()) {
            waitingForExpose_ = false;
            check();
        }
        return false;
    }

private:
    void check() {
        // Where it stands now, once the window manager has placed it, is where it was pulled.
        if (KeepReachable(form_, form_->untitledGrip_) || form_->pulledBeforeShow_)
            form_->pulledTo_ = form_->geometry().topLeft();
        form_->pulledBeforeShow_.reset();
    }

    Form* form_;
    QWindow* window_ = nullptr;
    bool waitingForExpose_ = false;
};

Form::Form(const std::string& name, Forms& forms, QWidget* parent)
    : QWidget(parent), name_(name), forms_(forms) {
    setObjectName(QString::fromStdString(name));
    new ReachGuard(this);
    MapAgainWhenNotExposed(this); // shown while a window manager starts, as at login
    SetWorkspaces(this, Workspaces::Current);
}

bool Form::standsWherePulled() const {
    if (pulledBeforeShow_) // not shown since: by the frame's place, which it was moved to
        return frameGeometry().topLeft() == *pulledBeforeShow_;
    // Shown: by the client's place, which stays when the window manager's frame becomes known.
    return pulledTo_ && geometry().topLeft() == *pulledTo_;
}

void Form::moveToRememberedPlace(QPoint topLeft) {
    const QPoint at = ReachablePlace(this, topLeft, untitledGrip_);
    move(at);
    if (at != topLeft)
        pulledBeforeShow_ = at;
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    // The name passed is the form's own member; it stays valid because unload() only schedules the
    // deletion.
    forms_.unload(name_);
}

Forms::~Forms() {
    destroyAll();
}

void Forms::destroyAll() {
    // The map is emptied before the first delete, so a destructor that calls find() gets nullptr,
    // not a window already deleted.
    auto loaded = std::move(loaded_);
    loaded_.clear();
    for (auto& [name, form] : loaded)
        delete form;
}

void Forms::define(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

Form* Forms::find(const std::string& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second;
}

Form* Forms::get(const std::string& name) {
    if (Form* f = find(name))
        return f;
    auto factory = factories_.find(name);
    if (factory == factories_.end())
        return nullptr;
    std::unique_ptr<Form> made = factory->second(*this);
    Form* f = made.release();
    // Registered before onLoad(), so a load sequence that asks for its own name finds this window
    // and does not load a second one.
    loaded_[name] = f;
    ++loadCounts_[name];
    f->onLoad();
    return f;
}

Form* Forms::show(const std::string& name) {
    Form* f = get(name);
    if (!f)
        return nullptr;
    if (f->isVisible())
        BringToCurrentWorkspace(f); // it may stand on a workspace the user has left
    f->show();
    f->raise();
    f->activateWindow();
    return f;
}

void Forms::unload(const std::string& name) {
    auto it = loaded_.find(name);
    if (it == loaded_.end())
        return;
    Form* f = it->second;
    loaded_.erase(it); // first, so a show() from the unload handling makes a new window
    f->onUnload();
    f->hide();
    f->deleteLater(); // the window may be inside one of its own handlers
}

void Forms::unloadAllExcept(const std::string& keep) {
    // Names are gathered first because unload() erases from the map, which would break a loop
    // running over it.
    std::vector<std::string> names;
    for (auto& [name, form] : loaded_)
        if (name != keep)
            names.push_back(name);
    for (const auto& n : names)
        unload(n);
}

int Forms::loads(const std::string& name) const {
    auto it = loadCounts_.find(name);
    return it == loadCounts_.end() ? 0 : it->second;
}

} // namespace lumika
