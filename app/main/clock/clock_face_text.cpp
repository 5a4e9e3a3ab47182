#include "main/clock/clock_face_text.h"

#include <cstdio>

namespace lumika {

std::string DigitalClockText(const DateTime& t) {
    const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d%s", h12, t.minute, t.hour < 12 ? "AM" : "PM");
    return buf;
}

std::string ShortDateText(const DateTime& t) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d/%d/%d", t.year % 100, t.month, t.day);
    return buf;
}

} // namespace lumika
