#pragma once
// Where the calculator opens and how tall it is.

namespace lumika::calc {

struct TwipsPoint {
    int left = 0, top = 0;
};

// Beside the main window: to its right and below, or a little to its left at the same top.
TwipsPoint CalculatorTopLeft(TwipsPoint mainWindow, bool rightHand);

inline constexpr int WidthTwips = 1350;        // the display's width, the window's outer width
inline constexpr int WholeClientHeight = 1455; // "Ｗ": the whole keypad
inline constexpr int SmallClientHeight = 495;  // "Ｓ": the display and the top row

inline int ClientHeightTwips(int sizeState) {
    return sizeState == 1 ? SmallClientHeight : WholeClientHeight;
}

} // namespace lumika::calc
