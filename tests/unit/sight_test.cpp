/*
 * Checks how separate reasons for being out of sight combine, and how a session's lock is read
 * from a D-Bus property change. SheIsSeen and ScreenSeen judge a given set of facts, while Sight
 * keeps its facts between reports and calls onChange. LockedHintIn keeps no state here: each row
 * is judged by its arguments alone.
 */
#include "adapters/logind_lock_watch.h"
#include "core/sight.h"

#include <gtest/gtest.h>
#include <vector>

using namespace lumika;

namespace {

SightFacts only(Unseen fact) {
    SightFacts facts{};
    facts[static_cast<std::size_t>(fact)] = true;
    return facts;
}

TEST(Sight, AnyOneFactHidesHerAndOnlyTheScreenFactsHideTheScreen) {
    struct Case {
        Unseen fact;
        bool screenSeen;
    };
    const Case cases[] = {
        {Unseen::ScreenSaver, false}, {Unseen::DisplayOff, false}, {Unseen::SessionLocked, false},
        {Unseen::Unmapped, true},     {Unseen::Obscured, true},    {Unseen::Minimised, true},
        {Unseen::Hidden, true},
    };
    // Ties the table to the enum: a fact added before Count does not compile until it has a row.
    static_assert(std::size(cases) == static_cast<std::size_t>(Unseen::Count));
    EXPECT_TRUE(SheIsSeen({}));
    EXPECT_TRUE(ScreenSeen({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fact));
        EXPECT_FALSE(SheIsSeen(only(c.fact)));
        EXPECT_EQ(ScreenSeen(only(c.fact)), c.screenSeen);
    }
}

TEST(Sight, SeenAgainOnlyWhenTheLastFactEndsAndToldOnlyOfChanges) {
    Sight sight;
    std::vector<bool> told;
    // Reads seen() during the call, so the new fact must already be stored when onChange runs.
    sight.onChange = [&] { told.push_back(sight.seen()); };
    sight.report(Unseen::Obscured, false); // as it was: nothing to tell
    sight.report(Unseen::Obscured, true);
    sight.report(Unseen::Obscured, true);
    sight.report(Unseen::ScreenSaver, true);
    sight.report(Unseen::Obscured, false); // the saver still hides her
    sight.report(Unseen::ScreenSaver, false);
    // Six reports give four calls, since the first and third change nothing. A call follows a
    // change of any fact, even when seen() stays false, as when the saver joins in.
    EXPECT_EQ(told, (std::vector<bool>{false, false, false, true}));
}

// What the login manager's PropertiesChanged of the session says of its lock.
TEST(LockedHint, ReadFromTheSessionsPropertiesChanged) {
    const QString session = "org.freedesktop.login1.Session";
    struct Case {
        QString interface;
        QVariantMap changed;
        QStringList invalidated;
        LockedHintChange change;
    } cases[] = {
        {session, {{"LockedHint", true}}, {}, LockedHintChange::Locked},
        {session, {{"LockedHint", false}, {"IdleHint", true}}, {}, LockedHintChange::Unlocked},
        {session, {{"IdleHint", true}}, {}, LockedHintChange::Untouched},
        {session, {}, {"LockedHint"}, LockedHintChange::Reread},
        {session, {}, {"IdleHint"}, LockedHintChange::Untouched},
        {"org.freedesktop.login1.User", {{"LockedHint", true}}, {}, LockedHintChange::Untouched},
    };
    // A value in `changed` answers directly; a name in `invalidated` comes without its value,
    // hence Reread.
    for (const Case& c : cases)
        EXPECT_EQ(LockedHintIn(c.interface, c.changed, c.invalidated), c.change)
            << c.interface.toStdString() << " " << c.changed.keys().join(',').toStdString();
}

} // namespace
