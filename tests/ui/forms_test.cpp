/*
 * Exercises the life cycle of named windows: a window is built and loaded on first use, shared
 * while it stays open, and built anew once unloaded or closed. Each test makes its own Registry,
 * whose probe form counts its loads in the registry's integer, so the count outlives any single
 * form.
 */
#include "ui/forms.h"

#include <gtest/gtest.h>

using namespace lumika;

namespace {

class CountingForm : public Form {
public:
    CountingForm(Forms& f, int& loads) : Form("Probe", f), loads_(loads) {}
    void onLoad() override {
        ++loads_;
        value = 1;
    }
    int value = 0;

private:
    int& loads_;
};

struct Registry {
    Forms forms;
    int loads = 0;
    Registry() {
        // The factory captures this Registry's address, so a Registry must stay where it was
        // built; a copy would count into the old one.
        forms.define("Probe",
                     [this](Forms& f) { return std::make_unique<CountingForm>(f, loads); });
    }
};

TEST(Forms, ShowingAnOpenWindowTwiceLoadsItOnce) {
    Registry r;
    Form* a = r.forms.show("Probe");
    Form* b = r.forms.show("Probe");
    EXPECT_EQ(a, b);
    EXPECT_EQ(r.loads, 1);
    EXPECT_TRUE(a->isVisible());
}

TEST(Forms, UnloadThenShowStartsAfresh) {
    Registry r;
    auto* f = r.forms.get<CountingForm>("Probe");
    f->value = 42;
    r.forms.unload("Probe");
    EXPECT_FALSE(r.forms.isLoaded("Probe"));
    auto* again = r.forms.get<CountingForm>("Probe");
    EXPECT_EQ(again->value, 1);
    EXPECT_EQ(r.loads, 2);
}

TEST(Forms, ReadingAnUnloadedWindowLoadsItInvisibly) {
    Registry r;
    Form* f = r.forms.get("Probe");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(r.loads, 1);
    EXPECT_EQ(r.forms.find("Nothing"), nullptr);
}

TEST(Forms, ClosingAWindowUnloadsIt) {
    Registry r;
    Form* f = r.forms.show("Probe");
    f->close();
    EXPECT_FALSE(r.forms.isLoaded("Probe"));
}

} // namespace
