// A modal dialog built from the library's dialog template, run by its dialog procedure.
#pragma once

#include "launch/launch.h"

#include <QDialog>

namespace lumika::launchhost {

class LaunchHost;

class TemplateDialog : public QDialog {
public:
    TemplateDialog(LaunchHost& host, const LaunchDialogTemplate& tmpl);
    void attach(LaunchWnd wnd) { wnd_ = wnd; }
    // Item widgets in template order, with their IDs.
    const std::vector<std::pair<uint16_t, QWidget*>>& items() const { return items_; }
    void setItemText(uint16_t id, const QString& text);
    // Asks the dialog procedure for each item's colours, once it has started.
    void applyColours();
    bool ended() const { return ended_; }
    void end(int result);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    LaunchResult send(uint16_t msg, LaunchWParam wp, LaunchLParam lp);

    LaunchHost& host_;
    LaunchWnd wnd_ = 0;
    std::vector<std::pair<uint16_t, QWidget*>> items_;
    bool ended_ = false;
};

} // namespace lumika::launchhost
