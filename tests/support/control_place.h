#pragma once
// Where the panel chain's place table puts a control of the character picture, as a point of
// the picture, and a point `offset` into the control.

#include "main/panel_chain.h"

#include <QPoint>

namespace lumika::testing {

inline QPoint PlaceOfControl(PanelControl control, QPoint offset = {}) {
    const PanelPoint at = PlaceOf(control);
    return QPoint(at.x, at.y) + offset;
}

} // namespace lumika::testing
