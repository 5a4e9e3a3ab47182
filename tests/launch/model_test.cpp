// The model the library registers, its initialisation and the properties of a new button.
#include "test_host.h"

#include <gtest/gtest.h>

namespace launchtest {
namespace {

// The library counts its design-time users. The host is the first, and initialise() adds a second
// without another registration; the first terminate() leaves one user, and only the second removes
// the class.
TEST(LaunchModule, DesignTimeUsersShareOneAboutClassRegistration) {
    TestHost t(/*runMode=*/false);
    ASSERT_TRUE(t.host().isAvailable());
    const auto* lib = t.host().library();
    EXPECT_EQ(t.host().classRegistrations(), 1);
    EXPECT_TRUE(t.host().isClassRegistered("AboutClass"));

    EXPECT_TRUE(lib->initialise(LAUNCH_HOST_VERSION, 0));
    EXPECT_EQ(t.host().classRegistrations(), 1);
    lib->terminate();
    EXPECT_TRUE(t.host().isClassRegistered("AboutClass"));
    lib->terminate();
    EXPECT_FALSE(t.host().isClassRegistered("AboutClass"));

    // The next design-time use registers it again, and buttons still get their default icon.
    EXPECT_TRUE(lib->initialise(LAUNCH_HOST_VERSION, 0));
    // This is a running total of registrations, not of classes now registered, so it goes up to 2.
    EXPECT_EQ(t.host().classRegistrations(), 2);
    EXPECT_TRUE(t.host().isClassRegistered("AboutClass"));
    LaunchButton* b = t.button();
    EXPECT_EQ(t.image(b).pixelColor(4 + 16, (40 - 32) / 2 + 16), QColor(Qt::white));
}

TEST(LaunchModule, RunTimeInitialisationRegistersNoClassButTheModel) {
    TestHost t(/*runMode=*/true);
    EXPECT_TRUE(t.host().isAvailable());
    EXPECT_EQ(t.host().classRegistrations(), 0);
    // The model is not among the class registrations, which stay at 0. ASSERT protects the reads
    // through the pointer below.
    ASSERT_NE(t.host().model(), nullptr);
    EXPECT_STREQ(t.host().model()->class_name, "LaunchButton");
    EXPECT_EQ(t.host().model()->property_count, LAUNCH_PROP_COUNT);
    EXPECT_EQ(t.host().model()->event_count, 4);
}

TEST(LaunchModule, ModelInformationListsTheOneModel) {
    TestHost t;
    const LaunchModelInfo* info = t.host().library()->modelInfo(LAUNCH_HOST_VERSION);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->version, LAUNCH_HOST_VERSION);
    EXPECT_EQ(info->models[0], t.host().model());
    // The list ends with a null pointer, and its one model is the same object that the host holds.
    EXPECT_EQ(info->models[1], nullptr);
}

// This uses LaunchHost directly, as TestHost has no way to set the library path. A failed load
// leaves a host that gives a reason and returns null instead of a button.
TEST(LaunchModule, MissingLibraryLeavesTheHostWithoutButtons) {
    lumika::launchhost::HostOptions options;
    options.libraryPath = QStringLiteral("/nonexistent/liblaunch.so");
    LaunchHost host(options);
    QWidget form;
    EXPECT_FALSE(host.isAvailable());
    EXPECT_FALSE(host.unavailableReason().isEmpty());
    EXPECT_EQ(host.createButton(&form), nullptr);
}

TEST(LaunchButtonProperties, NewButtonHasFocusFlushAndTheHint) {
    TestHost t;
    LaunchButton* b = t.button();
    EXPECT_EQ(b->propertyNumber(LAUNCH_PROP_FOCUSFLUSH), 1);
    for (int entry : {LAUNCH_PROP_STYLE, LAUNCH_PROP_TOOLTIP, LAUNCH_PROP_EMBOSS,
                      LAUNCH_PROP_SCREENSAVER, LAUNCH_PROP_ICONSTRETCH})
        EXPECT_EQ(b->propertyNumber(entry), 0) << "entry " << entry;
    EXPECT_EQ(b->path(), QString());
    EXPECT_EQ(b->propertyText(LAUNCH_PROP_WAV), QString());
    EXPECT_EQ(b->propertyText(LAUNCH_PROP_INFO), QStringLiteral("\"...\"をクリックしてください"));
}

TEST(LaunchButtonProperties, InformationIsReadOnlyAndStyleStaysInRange) {
    TestHost t;
    LaunchButton* b = t.button();
    EXPECT_FALSE(b->setPropertyText(LAUNCH_PROP_INFO, QStringLiteral("x")));
    // Valid styles are 0 to 2. The values just outside are refused with false.
    EXPECT_FALSE(b->setPropertyNumber(LAUNCH_PROP_STYLE, 3));
    EXPECT_FALSE(b->setPropertyNumber(LAUNCH_PROP_STYLE, -1));
    EXPECT_TRUE(b->setPropertyNumber(LAUNCH_PROP_STYLE, 2));
    EXPECT_EQ(b->propertyNumber(LAUNCH_PROP_STYLE), 2);
}

TEST(LaunchButtonProperties, SavedDataHoldsEntries25To32AndNever33) {
    TestHost t;
    LaunchButton* b = t.button();
    b->setPath(QStringLiteral("/usr/bin/true"));
    b->setFlag(LAUNCH_PROP_TOOLTIP, true);
    b->setPropertyText(LAUNCH_PROP_WAV, QStringLiteral("/tmp/ding.wav"));
    const auto saved = b->savedProperties();
    std::vector<int> entries;
    for (const auto& value : saved)
        entries.push_back(value.entry);
    EXPECT_EQ(entries, (std::vector<int>{25, 26, 27, 28, 29, 30, 31, 32}));

    LaunchButton* copy = t.button(QRect(10, 60, 122, 42));
    copy->restoreProperties(saved);
    // Saving the copy again and comparing shows that restoring loses no entry.
    EXPECT_EQ(copy->savedProperties(), saved);
    EXPECT_EQ(copy->path(), QStringLiteral("/usr/bin/true"));
    // A flag set through setFlag(true) reads back as -1, while FocusFlush on a new button reads 1,
    // so code should test a flag for nonzero.
    EXPECT_EQ(copy->propertyNumber(LAUNCH_PROP_TOOLTIP), -1);
}

} // namespace

namespace {

// pathBytes() returns the bytes unchanged, while path() decodes them for display. The second byte
// of the name is an ASCII backslash and must survive as part of the character, not as a separator.
TEST(LaunchButtonPath, KeepsTheBytesOfANameThatIsNotUtf8) {
    TestHost t(/*runMode=*/true);
    LaunchButton* b = t.button();
    const std::string path = "/mnt/old/\x95\x5C.EXE"; // 表.EXE in CP932
    b->setPathBytes(path);
    EXPECT_EQ(b->pathBytes(), path);
    EXPECT_EQ(b->path(), QStringLiteral("/mnt/old/表.EXE")); // shown readably
}

} // namespace
} // namespace launchtest
