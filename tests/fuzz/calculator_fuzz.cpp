// The calculator on any sequence of key presses: no fault, and the display never grows past
// what its window can show (a result too long for it is refused rather than shown cut).

#include "calculator/calculator.h"
#include "calculator/number_text.h"
#include "fuzz_file.h"

#include <cstdint>

using namespace lumika::calc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Calculator c;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = data[i];
        Key key;
        switch (b % 6) {
        case 0:
            key = {KeyKind::Digit, (b / 6) % 10};
            break;
        case 1:
            key = {KeyKind::Point, 0};
            break;
        case 2:
            key = {KeyKind::Clear, 0};
            break;
        case 3:
            key = {KeyKind::ClearEntry, 0};
            break;
        case 4:
            key = {KeyKind::Percent, 0};
            break;
        default:
            key = {KeyKind::Operator, (b / 6) % 5};
            break;
        }
        c.press(key);
        FUZZ_CHECK(c.display().size() <= 2 * ResultWidth);
    }
    return 0;
}
