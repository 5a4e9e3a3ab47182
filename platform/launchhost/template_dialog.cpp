/*
 * Builds a Qt dialog from a template and lets a C dialog procedure decide what happens in it.
 * LaunchHost::runDialog creates the dialog, registers it as a window, attaches the handle and only
 * then calls the procedure. Clicks, Escape and the close box become messages to that window, and
 * none of them closes the dialog by itself. It ends when the procedure calls end_dialog, which
 * reaches TemplateDialog::end.
 */
#include "template_dialog.h"

#include "gdi_surface.h"
#include "host_text.h"
#include "host_window.h"
#include "launch_host.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace lumika::launchhost {
namespace {

// Dialog units: a quarter of the font's average character width, an eighth of its height.
struct DialogUnits {
    double x, y;
    // Scales each value by itself and rounds it. With x = 6 and y = 16, the template's (10, 8, 40,
    // 14) becomes (15, 16, 60, 28) pixels.
    QRect rect(int left, int top, int width, int height) const {
        return QRect(qRound(left * x / 4), qRound(top * y / 8), qRound(width * x / 4),
                     qRound(height * y / 8));
    }
};

// The average width is the advance of all 52 letters divided by 52, kept as a fraction so that
// wide items do not gather rounding errors.
DialogUnits unitsOf(const QFont& font) {
    const QFontMetrics m(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {double(m.horizontalAdvance(alphabet)) / 52.0, double(m.height())};
}

// Only the light grey stock brush has a colour here. Any other answer gives an invalid colour,
// which applyColours takes as leaving the widget alone.
QColor brushColour(LaunchResult brush) {
    if (LaunchObject(brush) == stockObject(LAUNCH_LTGRAY_BRUSH))
        return QColor(192, 192, 192);
    return {};
}

} // namespace

TemplateDialog::TemplateDialog(LaunchHost& host, const LaunchDialogTemplate& tmpl)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      host_(host) {
    setWindowTitle(textFromBytes(tmpl.title ? tmpl.title : ""));
    QFont font(QString::fromLatin1(tmpl.font_name ? tmpl.font_name : ""), tmpl.point_size);
    setFont(font);
    // The units must come from the font the dialog shows, or the texts would not fit the boxes
    // laid out for them.
    const DialogUnits units = unitsOf(font);
    setFixedSize(units.rect(0, 0, tmpl.cx, tmpl.cy).size());
    for (uint16_t i = 0; i < tmpl.item_count; ++i) {
        const LaunchDialogItem& item = tmpl.items[i];
        const QRect place = units.rect(item.x, item.y, item.cx, item.cy);
        const QString text = textFromBytes(item.text ? item.text : "");
        QWidget* widget = nullptr;
        if (item.kind == LAUNCH_ITEM_PUSHBUTTON) {
            auto* button = new QPushButton(text, this);
            button->setDefault(true);
            // The id is copied for the closure, because the template item need not exist any more
            // when the button is clicked.
            const uint16_t id = item.id;
            connect(button, &QPushButton::clicked, this, [this, id] {
                send(LAUNCH_WM_COMMAND, id, LAUNCH_MAKELPARAM(0, LAUNCH_BN_CLICKED));
            });
            widget = button;
        } else if (item.kind == LAUNCH_ITEM_ICON) {
            auto* label = new QLabel(this);
            label->setPixmap(QPixmap::fromImage(host_.icons_[item.icon]));
            label->adjustSize();
            widget = label;
        } else {
            auto* label = new QLabel(text, this);
            label->setWordWrap(true);
            label->setAlignment(
                Qt::AlignTop |
                (item.kind == LAUNCH_ITEM_TEXT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft));
            widget = label;
        }
        // An icon takes only its position from the template and keeps the size of its image.
        if (item.kind == LAUNCH_ITEM_ICON)
            widget->move(place.topLeft());
        else
            widget->setGeometry(place);
        items_.emplace_back(item.id, widget);
    }
}

// The handle is 0 until attach has run, so nothing may be sent from the constructor.
LaunchResult TemplateDialog::send(uint16_t msg, LaunchWParam wp, LaunchLParam lp) {
    return host_.sendMessage(wnd_, msg, wp, lp);
}

void TemplateDialog::setItemText(uint16_t id, const QString& text) {
    // Of two items with one ID, only the earlier is reached.
    for (auto& [itemId, widget] : items_) {
        if (itemId != id)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(text);
        return;
    }
}

void TemplateDialog::applyColours() {
    auto ask = [this](QWidget* widget, int kind) {
        // The procedure needs a context on which to set its background mode. One pixel is enough,
        // since nothing drawn there is used.
        const LaunchDC d = host_.pictureDC(0, QSize(1, 1));
        const QColor colour =
            brushColour(send(LAUNCH_WM_CTLCOLOR, LaunchWParam(d), LAUNCH_MAKELPARAM(wnd_, kind)));
        // The mode has to be read before the context is released.
        const bool transparent = host_.dc(d)->bkMode == LAUNCH_TRANSPARENT;
        host_.releaseDC(d);
        if (!colour.isValid())
            return;
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Button, colour);
        widget->setPalette(palette);
        // A transparent item shows the dialog's colour through it, while the dialog itself is
        // always filled.
        widget->setAutoFillBackground(!transparent || kind == LAUNCH_CTLCOLOR_DLG);
    };
    ask(this, LAUNCH_CTLCOLOR_DLG);
    for (auto& [id, widget] : items_)
        ask(widget,
            qobject_cast<QPushButton*>(widget) ? LAUNCH_CTLCOLOR_BTN : LAUNCH_CTLCOLOR_STATIC);
}

// The flag tells closeEvent that the procedure agreed to close, and tells runDialog not to open a
// dialog that ended during its initialisation.
void TemplateDialog::end(int result) {
    ended_ = true;
    done(result);
}

// Escape is the cancel command, which the procedure may ignore.
void TemplateDialog::reject() {
    send(LAUNCH_WM_COMMAND, LAUNCH_IDCANCEL, 0);
}

void TemplateDialog::closeEvent(QCloseEvent* event) {
    send(LAUNCH_WM_CLOSE, 0, 0);
    if (ended_)
        event->accept();
    else
        event->ignore();
}

} // namespace lumika::launchhost

namespace lumika::launchhost {

int16_t LaunchHost::runDialog(const LaunchDialogTemplate& tmpl, LaunchDlgProc proc,
                              LaunchLParam param) {
    TemplateDialog dialog(*this, tmpl);
    auto record = std::make_unique<HostWindow>();
    record->kind = WindowKind::Dialog;
    record->className = QString::fromLatin1(tmpl.name ? tmpl.name : "");
    record->dialogProc = proc;
    record->widget = &dialog;
    // The handle must be attached before the procedure runs, since its calls find the dialog by
    // it.
    const LaunchWnd wnd = addWindow(std::move(record)).id;
    dialog.attach(wnd);
    // True from the procedure gives the focus to the first push button.
    if (proc(wnd, LAUNCH_WM_INITDIALOG, 0, param)) {
        for (auto& [id, widget] : dialog.items())
            if (qobject_cast<QPushButton*>(widget)) {
                widget->setFocus();
                break;
            }
    }
    dialog.applyColours();
    if (!dialog.ended() && hooks_.runDialog)
        hooks_.runDialog(dialog);
    // The record goes while the dialog still exists, so later calls with this handle find no
    // window.
    windows_.erase(wnd);
    // A pop-up window that carried the dialog has done its work.
    for (LaunchWnd carrier : popupCarriers_)
        post([this, carrier] { destroyWindow(carrier); });
    return int16_t(dialog.result());
}

} // namespace lumika::launchhost
