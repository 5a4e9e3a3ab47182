// The one message at start on a display that cannot keep windows on top or place them.

#include "main/display_notice.h"

#include <gtest/gtest.h>

using namespace lumika;

TEST(DisplayNotice, OnlyAWaylandDisplayAloneIsToldAbout) {
    const std::pair<const char*, bool> cases[] = {
        {"wayland", true}, {"wayland-egl", true}, {"xcb", false}, {"offscreen", false}, {"", false},
    };
    for (auto [platform, told] : cases)
        EXPECT_EQ(DisplayNotice(platform).has_value(), told) << platform;
    const std::string text = DisplayNotice("wayland").value_or("");
    EXPECT_NE(text.find("常に手前"), std::string::npos);
    EXPECT_NE(text.find("位置"), std::string::npos);
}
