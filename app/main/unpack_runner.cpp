#include "main/unpack_runner.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <mutex>
#include <system_error>
#include <thread>

namespace lumika {
namespace {

bool running = false; // the interface thread's own flag: one unpack at a time

constexpr int Steps = 1000;

} // namespace

bool UnpackRunning() {
    return running;
}

std::optional<UnpackReport> RunUnpack(Archiver& archiver, const std::string& archive,
                                      const std::string& target, QWidget* parent) {
    if (running)
        return std::nullopt;
    running = true;

    std::atomic<bool> cancel{false};
    std::mutex lock;
    UnpackProgress latest;
    UnpackControl control;
    control.cancel = &cancel;
    control.progress = [&](const UnpackProgress& p) {
        std::lock_guard<std::mutex> g(lock);
        latest = p;
    };

    QProgressDialog box(parent);
    box.setWindowTitle("解凍中");
    box.setLabelText("解凍しています…");
    box.setCancelButtonText("中止");
    box.setRange(0, Steps);
    box.setAutoClose(false);
    box.setAutoReset(false);
    box.setMinimumDuration(500); // a small archive is done before the box would show
    QObject::connect(&box, &QProgressDialog::canceled, [&] {
        cancel = true;
        cancel.notify_all();
    });
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        UnpackProgress p;
        {
            std::lock_guard<std::mutex> g(lock);
            p = latest;
        }
        if (p.total > 0)
            box.setValue(
                static_cast<int>(std::min<std::uint64_t>(p.done * Steps / p.total, Steps - 1)));
        if (!cancel)
            box.setLabelText(QString::fromStdString("解凍しています…\n" + p.entry));
    });

    QEventLoop loop;
    UnpackReport report;
    std::thread worker;
    try {
        worker = std::thread([&] {
            report = archiver.extract(archive, target, control);
            QMetaObject::invokeMethod(
                &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread to be had (the process is at a limit): unpacked here, the window waiting.
        report = archiver.extract(archive, target, {});
        running = false;
        return report;
    }
    poll.start();
    loop.exec();
    // The loop also ends when the program quits: the unpack then stops at its next chunk.
    cancel = true;
    cancel.notify_all();
    worker.join();
    running = false;
    return report;
}

} // namespace lumika
