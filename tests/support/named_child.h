#pragma once
// A control of a window found by its object name (the form name it was given); a test that
// asks for one the window lacks fails.

#include <QObject>
#include <gtest/gtest.h>

namespace lumika::testing {

// dynamic_cast rather than findChild<W*>: some control classes carry no Q_OBJECT of their own
// (the choosers' lists, picture boxes), and qobject_cast cannot tell them.
template <class W = QWidget> W* NamedChild(const QObject* top, const char* name) {
    W* c = top ? dynamic_cast<W*>(top->findChild<QObject*>(name)) : nullptr;
    EXPECT_NE(c, nullptr) << "no control " << name;
    return c;
}

} // namespace lumika::testing
