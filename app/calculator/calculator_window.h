#pragma once
// CALC, the talking calculator: a small always-on-top window whose keys and keyboard drive the
// calculator rules, each press answered by a voice clip and "=" by the result read aloud.
// It can shrink to its display row, be muted and copy its display to the clipboard.

#include "calculator/calculator.h"
#include "calculator/calculator_hooks.h"
#include "core/form_names.h"
#include "core/services.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <memory>

class QLabel;
class QPushButton;

namespace lumika {

class CalculatorWindow : public Form {
public:
    static constexpr const char* Name = FormName::Calculator;
    static constexpr const char* Title = "Lumika  電卓";

    CalculatorWindow(Forms& forms, Services& services, PictureStore& pictures,
                     CalculatorHooks& hooks);
    ~CalculatorWindow() override;

    void onLoad() override;
    void onUnload() override;

    const calc::Calculator& calculator() const { return calculator_; }
    int sizeState() const { return sizeState_; }
    int soundState() const { return soundState_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildKeys();
    QPushButton* key(const char* name, const char* text, int left, int top, int width, int height,
                     const QFont& font, calc::Key k);
    QLabel* switchLabel(const char* name, int left, int top, const QColor& back);

    void press(calc::Key key);
    void play(const std::string& clip);
    void readAloud();
    void applySize();
    void setSizeState(int state);
    void setSoundState(int state);
    bool displayCopyable() const;
    void setCopyBack(const QColor& c);
    void focusReceiver();

    Services& services_;
    PictureStore& pictures_;
    CalculatorHooks& hooks_;
    calc::Calculator calculator_;
    int sizeState_ = 0;  // 0 "Ｗ" whole keypad, 1 "Ｓ" display row only
    int soundState_ = 0; // 0 "♪" voice on, 1 "♯" voice off
    calc::ClipList reading_;

    QWidget* keyReceiver_ = nullptr;
    QLabel* display_ = nullptr;
    QPushButton* off_ = nullptr;
    QLabel* sizeSwitch_ = nullptr;
    QLabel* copySwitch_ = nullptr;
    QLabel* soundSwitch_ = nullptr;
    std::unique_ptr<Timer> readTimer_; // the pause between "=" and the reading
};

} // namespace lumika
