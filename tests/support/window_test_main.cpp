// Window tests run on Qt's offscreen platform; an unexpected Qt warning fails the test.

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    // The offscreen platform itself says it cannot raise or activate windows, and that it has
    // no system tray to watch.
    if (msg.startsWith("This plugin does not support") ||
        msg.contains("QPlatformNativeInterface::systemTrayWindowChanged"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.push_back(msg.toStdString());
}

class NoQtWarnings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { warnings.clear(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const auto& w : warnings)
            ADD_FAILURE() << "Qt warning: " << w;
        warnings.clear();
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char runtime[] = "/tmp/lumika-ui-XXXXXX"; // private, as a session's runtime folder is
    if (mkdtemp(runtime))
        qputenv("XDG_RUNTIME_DIR", runtime);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    qInstallMessageHandler(collect);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NoQtWarnings);
    return RUN_ALL_TESTS();
}
