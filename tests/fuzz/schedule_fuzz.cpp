// The schedule and day-mark readers on any bytes: a schedule read once is written and read back
// unchanged, and every day of a month's marks reads without fault.

#include "calendar/day_marks.h"
#include "calendar/schedule_file.h"
#include "fuzz_file.h"

#include <cstdint>

using namespace lumika;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const Schedule read = ParseSchedule(bytes);
    const std::string written = ScheduleBytes(read);
    if (written.size() <= ScheduleReadLimit) {
        const Schedule back = ParseSchedule(written);
        FUZZ_CHECK(back.text == read.text);
        FUZZ_CHECK(ScheduleBytes(back) == written);
    }

    const std::string marks(bytes);
    for (int day = 0; day <= 32; ++day) {
        const DayMark m = MarkOfDay(marks, day);
        FUZZ_CHECK(m.symbol.size() <= 3);
    }
    if (size > 0) {
        const int day = data[0] % 33, colour = size > 1 ? data[1] % 5 : 0;
        const std::string with = WithDayMark(marks, day, colour, size > 2 ? data[2] % 5 : 0);
        for (int d = 1; d <= 31; ++d)
            if (d != day)
                FUZZ_CHECK(MarkOfDay(with, d).visible == MarkOfDay(marks, d).visible);
    }
    return 0;
}
