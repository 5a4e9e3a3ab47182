#pragma once
// The window layer: every window kind exists at most once and is known by its form name.
// show() loads a window (running its load sequence) only when it is not loaded; unload()
// destroys it, so the next show() starts afresh; get() of a window that is not loaded loads it
// invisibly. State shared between windows lives outside them and survives unloads.

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace lumika {

class Forms;

class Form : public QWidget {
public:
    explicit Form(const std::string& name, Forms& forms, QWidget* parent = nullptr);
    const std::string& formName() const { return name_; }
    Forms& forms() const { return forms_; }

    // The window's load sequence, run once per load, before it is first shown.
    virtual void onLoad() {}
    // The window's unload handling, run before it is destroyed.
    virtual void onUnload() {}

    // Each time the window is shown it is pulled onto a screen (ReachablePosition) unless its
    // title bar (or, without one, this part of it, client coordinates; 32 × 32 at the top left
    // by default) lies on one. A window that remembers its place keeps the remembered one while
    // it still stands where it was pulled to: see standsWherePulled.
    void setUntitledGrip(QRect clientPart) { untitledGrip_ = clientPart; }
    QRect untitledGrip() const { return untitledGrip_; }
    // Moves the frame to `topLeft`, a place the window remembers from an earlier run, pulled
    // onto a screen beforehand when it could not be reached there. Before it is shown.
    void moveToRememberedPlace(QPoint topLeft);
    // Where the window (its client's top left) stood once shown after it had to be pulled, if
    // it had to be; the window manager may have put it there in the end.
    std::optional<QPoint> pulledOnScreenTo() const { return pulledTo_; }
    // True when the window still stands where it was pulled to (the user has not moved it).
    bool standsWherePulled() const;

protected:
    // Closing a window by the window manager unloads it, unless the window says otherwise.
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ReachGuard;
    std::string name_;
    Forms& forms_;
    QRect untitledGrip_;
    std::optional<QPoint> pulledTo_;
    std::optional<QPoint> pulledBeforeShow_; // the frame's place, until the window is shown
};

class Forms {
public:
    using Factory = std::function<std::unique_ptr<Form>(Forms&)>;

    ~Forms();
    void define(const std::string& name, Factory factory);

    // Loads when needed, then makes the window visible and active.
    Form* show(const std::string& name);
    // The loaded window, loading it invisibly when it is not loaded.
    Form* get(const std::string& name);
    // The loaded window or nullptr; never loads.
    Form* find(const std::string& name) const;
    bool isLoaded(const std::string& name) const { return find(name) != nullptr; }
    // Runs the window's unload handling and destroys it; nothing when it is not loaded.
    void unload(const std::string& name);
    void unloadAllExcept(const std::string& keep);
    // Destroys every loaded window at once, without its unload handling: at program end, while
    // what the windows hold on to is still alive.
    void destroyAll();

    template <class T> T* get(const std::string& name) { return dynamic_cast<T*>(get(name)); }
    template <class T> T* find(const std::string& name) const {
        return dynamic_cast<T*>(find(name));
    }

    // How many times a window's load sequence ran (for tests and diagnostics).
    int loads(const std::string& name) const;

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, Form*> loaded_;
    std::map<std::string, int> loadCounts_;
};

} // namespace lumika
