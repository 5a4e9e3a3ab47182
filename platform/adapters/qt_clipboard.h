#pragma once
// The desktop clipboard through Qt.

#include "core/ports/clipboard.h"

namespace lumika {

class QtClipboard : public Clipboard {
public:
    std::string text() const override;
    void setText(const std::string& text) override;
    void clear() override;
};

} // namespace lumika
