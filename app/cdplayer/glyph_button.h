#pragma once
// One small button of the CD player: a raised face with its transport symbol drawn in place,
// so the player looks the same under every style and icon theme.

#include "cd_rules.h"

#include <QAbstractButton>

namespace lumika {

class GlyphButton : public QAbstractButton {
public:
    GlyphButton(CdButton kind, QWidget* parent);
    CdButton kind() const { return kind_; }
    QSize sizeHint() const override { return {18, 22}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    CdButton kind_;
};

} // namespace lumika
