#pragma once
// Message and input boxes on Qt, modal, in the program's Japanese wording.

#include "core/ports/dialogs.h"

namespace lumika {

class QtDialogs : public Dialogs {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> inputBox(const InputRequest& request) override;
};

} // namespace lumika
