#include "calculator/reading.h"

namespace lumika::calc {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string digitClip(char c) {
    return std::string("WAV0") + c;
}

// A one is not said before ten, hundred and thousand ("ju", "hyaku", "sen", not "ichi-ju").
bool silentOne(int place) {
    switch (place) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 10:
    case 11:
        return true;
    default:
        return false;
    }
}

// "hyaku" sounds "byaku" after 3 and "pyaku" after 6 and 8.
std::string hundredAfter(char digit) {
    if (digit == '3')
        return "WAV207";
    if (digit == '6' || digit == '8')
        return "WAV206";
    return "WAV202";
}

// Ten thousand and hundred million close a group of four places; the group's word is said
// whenever any of its digits is not zero, so 100000000 is not read as "ichi-oku-man".
bool groupHasDigits(const std::string& shown, int length, int firstPlace, int groupPlace) {
    for (int i = 0; i < length && i < static_cast<int>(shown.size()); ++i) {
        const int place = firstPlace - i;
        if (place >= groupPlace && place < groupPlace + 4 && isDigit(shown[i]) && shown[i] != '0')
            return true;
    }
    return false;
}

} // namespace

ClipList ReadAloud(const std::string& shown, int length, int place) {
    ClipList clips;
    const int firstPlace = place;
    bool singleInteger = place == 1; // a lone integer digit: its zero is said ("0.5")
    for (int i = 0; i < length; ++i, --place) {
        if (i >= static_cast<int>(shown.size()))
            continue;
        const char c = shown[i];
        if (singleInteger && c == '0')
            clips.push_back("WAV00");
        if (c >= '2' && c <= '9')
            clips.push_back(digitClip(c));
        else if (c == '1' && !silentOne(place))
            clips.push_back("WAV01");
        else if (c == '0' && place < 0)
            clips.push_back("WAV00");
        else if (c == '.') {
            singleInteger = false;
            clips.push_back("WAV107");
        } else if (c == '-')
            clips.push_back("WAV109");

        if (!isDigit(c))
            continue; // the sign and the point take no place word
        if (c != '0') {
            if (place == 2 || place == 6 || place == 10)
                clips.push_back("WAV201");
            else if (place == 3 || place == 7 || place == 11)
                clips.push_back(hundredAfter(c));
            else if (place == 4 || place == 8 || place == 12)
                clips.push_back("WAV203");
        }
        if ((place == 5 || place == 9) && groupHasDigits(shown, length, firstPlace, place))
            clips.push_back(place == 5 ? "WAV204" : "WAV205");
    }
    return clips;
}

} // namespace lumika::calc
