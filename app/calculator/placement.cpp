/*
 * Offsets the main window's corner, 1420 twips down on either side.
 */
#include "calculator/placement.h"

namespace lumika::calc {

TwipsPoint CalculatorTopLeft(TwipsPoint mainWindow, bool rightHand) {
    return {mainWindow.left + (rightHand ? 1125 : -450), mainWindow.top + 1420};
}

} // namespace lumika::calc
