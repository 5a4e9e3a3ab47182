// One launch button as the application sees it: a widget with the control's properties and
// its Click and DblClick events.
#pragma once

#include "hosted_widget.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <string>
#include <vector>

namespace lumika::launchhost {

// One value of a property as saved with a window.
struct SavedProperty {
    int entry = 0;
    QString text; // for text properties
    int number = 0;
    bool operator==(const SavedProperty&) const = default;
};

class LaunchButton : public HostedWidget {
    Q_OBJECT
public:
    LaunchButton(LaunchHost& host, LaunchWnd wnd, LaunchControl* ctl, QWidget* parent);
    ~LaunchButton() override;

    LaunchControl* control() const { return ctl_; }

    void setPath(const QString& path) { setPropertyText(LAUNCH_PROP_PATH, path); }
    QString path() const { return propertyText(LAUNCH_PROP_PATH); }
    // The path as bytes, as the file system keeps it (a name need not be UTF-8).
    void setPathBytes(const std::string& path);
    std::string pathBytes() const;
    void setCaption(const QString& caption) { setPropertyText(LAUNCH_PROP_CAPTION, caption); }
    QString caption() const { return propertyText(LAUNCH_PROP_CAPTION); }

    // By entry of the property list. A write the property refuses (read-only, out of range)
    // returns false and changes nothing.
    bool setPropertyText(int entry, const QString& text);
    QString propertyText(int entry) const;
    bool setPropertyNumber(int entry, int value);
    int propertyNumber(int entry) const;
    // Booleans are stored as the host stores true: -1.
    bool setFlag(int entry, bool on) { return setPropertyNumber(entry, on ? -1 : 0); }
    bool flag(int entry) const { return propertyNumber(entry) != 0; }

    // The values saved with the window, and restoring them when it is built again.
    QList<SavedProperty> savedProperties() const;
    void restoreProperties(const QList<SavedProperty>& saved);

    // Files dropped on the button, as the file system spells their paths.
    void dropFiles(const QList<QByteArray>& paths);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class LaunchHost;
    void send(uint16_t msg, LaunchWParam wp = 0, LaunchLParam lp = 0);
    void sendMouse(uint16_t msg, const QMouseEvent* event);

    LaunchControl* ctl_;
};

} // namespace lumika::launchhost
