// The click rule of pictures and labels (the manual's icon, the explanation's picture, the tool
// strips' buttons, the settings' labels): a left press, then the left release inside.

#include "ui/on_click.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumika;

namespace {

struct Step {
    bool press;
    Qt::MouseButton button;
    bool inside = true; // where a release happens
};

TEST(LeftClick, CountsALeftPressAndReleaseInsideOnly) {
    const struct {
        const char* what;
        std::vector<Step> steps;
        int clicks;
    } cases[] = {
        {"left press, release inside", {{true, Qt::LeftButton}, {false, Qt::LeftButton}}, 1},
        {"released outside", {{true, Qt::LeftButton}, {false, Qt::LeftButton, false}}, 0},
        {"right button", {{true, Qt::RightButton}, {false, Qt::RightButton}}, 0},
        {"release without a press", {{false, Qt::LeftButton}}, 0},
        {"a right press between leaves the left click",
         {{true, Qt::LeftButton},
          {true, Qt::RightButton},
          {false, Qt::RightButton},
          {false, Qt::LeftButton}},
         1},
        {"one press, one click",
         {{true, Qt::LeftButton}, {false, Qt::LeftButton}, {false, Qt::LeftButton}},
         1},
        {"a release outside ends the press",
         {{true, Qt::LeftButton}, {false, Qt::LeftButton, false}, {false, Qt::LeftButton}},
         0},
    };
    for (const auto& c : cases) {
        LeftClick click;
        int clicks = 0;
        for (const Step& s : c.steps) {
            if (s.press)
                click.press(s.button);
            else if (click.release(s.button, s.inside))
                ++clicks;
        }
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

} // namespace
