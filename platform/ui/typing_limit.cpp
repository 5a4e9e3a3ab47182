#include "ui/typing_limit.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace lumika {
namespace {

// Called by the field for every change. A change the user makes that it refuses is undone, as
// a key press beyond a maximum length is ignored; what the program puts in is never cut.
class TypingLimit : public QValidator {
public:
    TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    // Lets the next change put in `length` characters (the program shows a longer value).
    void allow(qsizetype length) const { allowed_ = length; }

    State validate(QString& input, int&) const override {
        if (input.size() > std::max<qsizetype>(limit_, allowed_))
            return Invalid;
        allowed_ = std::min(allowed_, input.size()); // shortened, it stays as short
        return Acceptable;
    }

private:
    int limit_;
    // The length of a longer value shown whole; the field's validator is const to it.
    mutable qsizetype allowed_ = 0;
};

} // namespace

void LimitTyping(QLineEdit* field, int limit) {
    field->setValidator(new TypingLimit(limit, field));
}

void ShowWhole(QLineEdit* field, const QString& text) {
    if (const auto* limit = dynamic_cast<const TypingLimit*>(field->validator()))
        limit->allow(text.size());
    field->setText(text);
}

} // namespace lumika
