// The forms host of the launch-button control: loads liblaunch.so, gives it the host's
// services, makes one widget per control and turns Qt events into the control's messages.
#pragma once

#include "host_services.h"
#include "launch/launch.h"
#include "launch_library.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace lumika::launchhost {

class LaunchButton;
struct HostWindow;
struct DeviceContext;

// What the application lends the host. Empty hooks do nothing.
struct HostHooks {
    std::function<void(const QString& program, const QStringList& arguments)> startProgram;
    std::function<void(const QString& file)> playSoundAsync;
    std::function<void(QWidget* owner, const QString& text, const QString& title, unsigned flags)>
        messageBox;
    // Runs a modal dialog to its end; a test closes it by hand instead.
    std::function<void(QDialog& dialog)> runDialog;
    // A help file's topic (the control's own help), and the host's help on a standard entry.
    std::function<void(const QString& file, unsigned command, quint32 data)> showHelp;
    std::function<void(int kind, int entry)> showHostHelp;
};

// Starts programs with QProcess::startDetached, shows Qt message boxes and runs dialogs
// modally; plays no sound and has no help files.
HostHooks defaultHooks();

struct HostOptions {
    QString libraryPath;            // empty: beside the program, else through its RUNPATH
    QString programDir;             // where system.ini and programs beside Lumika lie
    bool runMode = true;            // false: the design environment
    TimerService* timers = nullptr; // not owned; empty: Qt timers
    DesktopService* desktop = nullptr;
};

class LaunchHost {
public:
    explicit LaunchHost(HostOptions options = {}, HostHooks hooks = defaultHooks());
    ~LaunchHost();
    LaunchHost(const LaunchHost&) = delete;
    LaunchHost& operator=(const LaunchHost&) = delete;

    // Whether the library was loaded and its control registered.
    bool isAvailable() const { return model_ != nullptr; }
    const QString& unavailableReason() const { return unavailable_; }
    bool runMode() const { return options_.runMode; }

    // A new launch button on `parent`; nullptr when the control is not available.
    LaunchButton* createButton(QWidget* parent);

    // The design environment's property sheet: the "..." button of an entry, and help.
    LaunchWnd openPropertyPopup(LaunchButton& button, int entry);
    void requestHelp(LaunchButton& button, int kind, int entry);

    // Runs the messages posted so far; the event loop does this by itself.
    void deliverPostedMessages();

    // Inspection for tests and tools.
    const LaunchModel* model() const { return model_; }
    const LaunchLibrary* library() const { return library_.get(); }
    int classRegistrations() const { return classRegistrations_; }
    bool isClassRegistered(const QString& name) const;
    std::vector<LaunchWnd> windowsOfClass(const QString& className) const;
    QRect windowRect(LaunchWnd wnd) const;
    QString windowText(LaunchWnd wnd) const;
    LaunchWnd windowOwner(LaunchWnd wnd) const;
    QImage clientImage(LaunchWnd wnd); // drawn up to date first
    QColor systemColor(int index) const;

private:
    friend struct ServiceThunks;
    friend class HostedWidget;
    friend class LaunchButton;
    friend class TemplateDialog;

    // Controls and properties.
    void destroyControl(LaunchControl* ctl);
    LaunchResult controlMessage(LaunchControl* ctl, uint16_t msg, LaunchWParam wp, LaunchLParam lp);
    bool isTextProperty(int entry) const;
    bool setPropertyText(LaunchControl* ctl, int entry, const std::string& text);
    bool setPropertyNumber(LaunchControl* ctl, int entry, int32_t value);
    std::string propertyText(const LaunchControl* ctl, int entry) const;
    int32_t propertyNumber(const LaunchControl* ctl, int entry) const;
    void applyStandardProperty(LaunchControl* ctl, int entry);
    void fireEvent(LaunchControl* ctl, uint16_t event);
    void dropFiles(LaunchControl* ctl, std::vector<std::string> files);

    // The system push button behind every control.
    LaunchResult defaultControlProc(LaunchControl* ctl, LaunchWnd wnd, uint16_t msg,
                                    LaunchWParam wp, LaunchLParam lp);
    void drawItem(LaunchControl* ctl, uint16_t action, LaunchDC dc);
    void redrawItem(LaunchControl* ctl, uint16_t action);
    void clickReleased(LaunchControl* ctl);
    uint16_t itemState(const LaunchControl* ctl) const;

    // Windows and messages.
    HostWindow* window(LaunchWnd wnd) const;
    HostWindow& addWindow(std::unique_ptr<HostWindow> w);
    LaunchWnd foreignWindow(QWidget* widget);
    LaunchWnd createWindow(const char* className, const char* title, uint32_t style, QRect rect,
                           LaunchWnd owner);
    bool destroyWindow(LaunchWnd wnd);
    LaunchResult sendMessage(LaunchWnd wnd, uint16_t msg, LaunchWParam wp, LaunchLParam lp);
    LaunchResult callWindowProc(LaunchWndProc proc, LaunchWnd wnd, uint16_t msg, LaunchWParam wp,
                                LaunchLParam lp);
    LaunchResult defWindowProc(LaunchWnd wnd, uint16_t msg, LaunchWParam wp, LaunchLParam lp);
    LaunchResult staticWindowProc(LaunchWnd wnd, uint16_t msg, LaunchWParam wp, LaunchLParam lp);
    void post(std::function<void()> task);
    void invalidate(LaunchWnd wnd, bool erase);
    void paintWindow(LaunchWnd wnd);
    void setWindowPos(LaunchWnd wnd, QRect rect, uint16_t flags);
    QRect screenRect(LaunchWnd wnd) const;
    QRect clientRect(LaunchWnd wnd) const;
    LaunchWnd focusWindow();
    void startTimer(LaunchWnd wnd, uint16_t id, int milliseconds);
    void stopTimer(LaunchWnd wnd, uint16_t id);
    void stopAllTimers(LaunchWnd wnd);

    // Drawing surfaces.
    LaunchDC windowDC(LaunchWnd wnd);
    LaunchDC pictureDC(LaunchDC like, QSize size);
    void releaseDC(LaunchDC dc);
    DeviceContext* dc(LaunchDC handle);

    // Strings, icons, dialogs.
    LaunchHsz createString(std::string text);
    void destroyString(LaunchHsz hsz);
    const char* stringText(LaunchHsz hsz) const;
    LaunchIcon addIcon(QImage image);
    int16_t runDialog(const LaunchDialogTemplate& tmpl, LaunchDlgProc proc, LaunchLParam param);
    uint16_t startCommandLine(const char* commandLine);
    LaunchIcon extractIcon(const char* file);

    HostOptions options_;
    HostHooks hooks_;
    std::unique_ptr<TimerService> ownTimers_;
    std::unique_ptr<DesktopService> ownDesktop_;
    TimerService* timers_ = nullptr;
    DesktopService* desktop_ = nullptr;
    std::unique_ptr<LaunchLibrary> library_;
    std::unique_ptr<LaunchHostServices> hostTable_;
    std::unique_ptr<LaunchSystemServices> systemTable_;
    const LaunchModel* model_ = nullptr;
    bool initialised_ = false;
    QString unavailable_;

    std::map<LaunchWnd, std::unique_ptr<HostWindow>> windows_;
    std::map<QWidget*, LaunchWnd> foreign_;
    LaunchWnd nextWindow_ = 1;
    std::map<LaunchHsz, std::string> strings_;
    LaunchHsz nextString_ = 1;
    std::map<LaunchIcon, QImage> icons_;
    std::map<LaunchDrop, std::vector<std::string>> drops_;
    LaunchDrop nextDrop_ = 1;
    std::map<LaunchDC, std::unique_ptr<DeviceContext>> dcs_;
    LaunchDC nextDC_ = 1;
    std::map<QString, LaunchWndClass> classes_;
    int classRegistrations_ = 0;
    std::deque<std::function<void()>> posted_;
    bool flushScheduled_ = false;
    std::vector<LaunchWnd> popupCarriers_;
    uint16_t nextControlId_ = 1;
    QObject context_;
};

} // namespace lumika::launchhost
