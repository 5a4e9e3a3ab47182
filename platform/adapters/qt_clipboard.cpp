/*
 * Forwards each call to Qt's application-wide clipboard, converting between UTF-8 std::string and
 * QString, so a QGuiApplication must exist first.
 */
#include "qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lumika {

std::string QtClipboard::text() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

} // namespace lumika
