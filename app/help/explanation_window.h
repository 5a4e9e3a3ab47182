#pragma once
// Form9, the function explanation: a heading row with "ｷｬﾝｾﾙ", "説明" (the manual) and
// "Ver.no" (the version box), and below it the panel that explains the main window's panel
// state at the time the window opened: a picture of the main window in that state, captions
// and leader lines. Without a picture the captions show alone; a state without a panel leaves
// the body empty. A click on the picture closes the window.

#include "core/form_names.h"
#include "core/shared_state.h"
#include "help/help_hooks.h"
#include "ui/forms.h"
#include "ui/picture.h"

class QGroupBox;

namespace lumika {

struct ExplanationPanel;

class ExplanationWindow : public Form {
public:
    static constexpr const char* Name = FormName::Explanation;
    static constexpr int Width = 281, Height = 312, PanelTop = 38; // pixels

    ExplanationWindow(Forms& forms, const SharedState& state, PictureStore& pictures,
                      HelpHooks& hooks);

    void onLoad() override;

    int panelState() const { return panelState_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPanel(const ExplanationPanel& panel);
    void placeWindow();

    const SharedState& state_;
    HelpHooks& hooks_;
    int panelState_ = 0;
    QGroupBox* panel_ = nullptr;
    bool placed_ = false;
};

} // namespace lumika
