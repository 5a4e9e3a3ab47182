#pragma once
// Modal message and input boxes.

#include <optional>
#include <string>

namespace lumika {

// Message box styles and answers, combined as the classic flags are.
namespace Box {
constexpr int OkOnly = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
constexpr int Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7;
} // namespace Box

struct InputRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
    bool masked = false; // passwords: typed characters are not shown
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows a message box; returns the answer (Box::Ok, Box::Yes, …).
    virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
    // Shows an input box; nullopt when cancelled.
    virtual std::optional<std::string> inputBox(const InputRequest& request) = 0;
};

} // namespace lumika
