/*
 * Turns Qt input events into window messages for the control and forwards property access to the
 * host. Messages go through the host's sendMessage under the button's window id, while property
 * calls pass the control pointer. Text crosses as bytes in both directions. Dropped files, whether
 * from a drag or from the application, take the same path to the host.
 */
#include "launch_button.h"

#include "host_text.h"
#include "host_window.h"
#include "launch_host.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace lumika::launchhost {
namespace {

// The virtual key of a Qt key, for the keys the control and the push button act on.
int virtualKey(int key) {
    // Codes from Key_0 to Key_Z pass unchanged, so Key_A arrives as 65. A result of 0 tells the
    // caller that the key is not for the control.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return LAUNCH_VK_RETURN;
    case Qt::Key_Space:
        return LAUNCH_VK_SPACE;
    case Qt::Key_Escape:
        return LAUNCH_VK_ESCAPE;
    default:
        return (key >= Qt::Key_0 && key <= Qt::Key_Z) ? key : 0;
    }
}

QList<QByteArray> localFiles(const QMimeData* mime) {
    QList<QByteArray> files;
    if (!mime)
        return files;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            files << QFile::encodeName(url.toLocalFile());
    return files;
}

} // namespace

LaunchButton::LaunchButton(LaunchHost& host, LaunchWnd wnd, LaunchControl* ctl, QWidget* parent)
    : HostedWidget(host, wnd, parent), ctl_(ctl) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// The control ends with its widget. The host is called here, so it must outlive its buttons.
LaunchButton::~LaunchButton() {
    host_.destroyControl(ctl_);
}

bool LaunchButton::setPropertyText(int entry, const QString& text) {
    return host_.setPropertyText(ctl_, entry, bytesFromText(text));
}

// Skips the QString conversion, so a file name that is not valid UTF-8 reaches the property
// unchanged.
void LaunchButton::setPathBytes(const std::string& path) {
    host_.setPropertyText(ctl_, LAUNCH_PROP_PATH, path);
}

std::string LaunchButton::pathBytes() const {
    return host_.propertyText(ctl_, LAUNCH_PROP_PATH);
}

QString LaunchButton::propertyText(int entry) const {
    return textFromBytes(host_.propertyText(ctl_, entry));
}

bool LaunchButton::setPropertyNumber(int entry, int value) {
    return host_.setPropertyNumber(ctl_, entry, value);
}

int LaunchButton::propertyNumber(int entry) const {
    return host_.propertyNumber(ctl_, entry);
}

// Walks the model's property list and keeps the entries flagged for saving; entries without info
// are skipped. Each value carries its index in that list, which restoreProperties uses to find it
// again.
QList<SavedProperty> LaunchButton::savedProperties() const {
    QList<SavedProperty> saved;
    const LaunchModel* model = host_.model();
    for (int entry = 0; entry < model->property_count; ++entry) {
        const LaunchPropInfo* info = model->properties[entry].info;
        if (!info || !(info->flags & LAUNCH_PF_SAVE_DATA))
            continue;
        SavedProperty value{entry, {}, 0};
        if (host_.isTextProperty(entry))
            value.text = propertyText(entry);
        else
            value.number = propertyNumber(entry);
        saved << value;
    }
    return saved;
}

// Text or number is decided by the host's property type, not by the saved value. A refused write
// does not stop the remaining ones.
void LaunchButton::restoreProperties(const QList<SavedProperty>& saved) {
    for (const SavedProperty& value : saved) {
        if (host_.isTextProperty(value.entry))
            setPropertyText(value.entry, value.text);
        else
            setPropertyNumber(value.entry, value.number);
    }
}

void LaunchButton::dropFiles(const QList<QByteArray>& paths) {
    std::vector<std::string> files;
    for (const QByteArray& path : paths)
        files.push_back(path.toStdString());
    host_.dropFiles(ctl_, std::move(files));
}

void LaunchButton::send(uint16_t msg, LaunchWParam wp, LaunchLParam lp) {
    host_.sendMessage(wnd_, msg, wp, lp);
}

void LaunchButton::sendMouse(uint16_t msg, const QMouseEvent* event) {
    // Moves from widget to client coordinates past the one-pixel border: widget (1, 1) is client
    // (0, 0), and the border itself gives -1.
    const QPoint client = event->position().toPoint() - QPoint(1, 1);
    send(msg, 0, LAUNCH_MAKELPARAM(client.x(), client.y()));
}

void LaunchButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        sendMouse(LAUNCH_WM_LBUTTONDOWN, event);
}

void LaunchButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        sendMouse(LAUNCH_WM_LBUTTONUP, event);
}

void LaunchButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        sendMouse(LAUNCH_WM_LBUTTONDBLCLK, event);
}

void LaunchButton::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking is on, so moves arrive with no button held as well.
    sendMouse(LAUNCH_WM_MOUSEMOVE, event);
}

void LaunchButton::keyPressEvent(QKeyEvent* event) {
    const int key = virtualKey(event->key());
    // Unhandled keys go to the base class, so the parent can still receive them.
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    send(LAUNCH_WM_KEYDOWN, LaunchWParam(key));
}

void LaunchButton::keyReleaseEvent(QKeyEvent* event) {
    const int key = virtualKey(event->key());
    // Holding a key sends repeated key-down messages but a single key-up, because the releases Qt
    // makes up for auto-repeat stop here.
    if (!key || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    send(LAUNCH_WM_KEYUP, LaunchWParam(key));
}

void LaunchButton::focusInEvent(QFocusEvent*) {
    send(LAUNCH_WM_SETFOCUS);
}

void LaunchButton::focusOutEvent(QFocusEvent*) {
    send(LAUNCH_WM_KILLFOCUS);
}

void LaunchButton::changeEvent(QEvent* event) {
    // The surface depends on the enabled state and the font, so it must be drawn again and not
    // just copied.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        host_.invalidate(wnd_, false);
    QWidget::changeEvent(event);
}

void LaunchButton::dragEnterEvent(QDragEnterEvent* event) {
    // Without acceptance here Qt delivers no drop, so a drag with no local file is turned away at
    // once.
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void LaunchButton::dropEvent(QDropEvent* event) {
    // The list is built afresh from the drop's own data; nothing is kept from the drag-enter
    // event.
    const QList<QByteArray> files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    dropFiles(files);
}

} // namespace lumika::launchhost
