#include "ui/drawing_threads.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace lumika {
namespace {

constexpr int MostThreads = 2;          // the windows are small; each thread holds a descriptor
constexpr int StackBytes = 1024 * 1024; // a part's buffers are a few kilobytes
constexpr int StartWaitMs = 10000;      // a loaded machine starts a thread in far less

} // namespace

bool ReserveDrawingThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int count = std::clamp(QThread::idealThreadCount(), 1, MostThreads);
    pool->setMaxThreadCount(count);
    pool->setExpiryTimeout(-1); // kept for good: none is ever started again
    pool->setStackSize(StackBytes);
    // Each part waits until all have started, so that each runs on a thread of its own. The
    // part of a thread that could not be started still holds the semaphores, never to run.
    auto started = std::make_shared<QSemaphore>();
    auto go = std::make_shared<QSemaphore>();
    for (int i = 0; i < count; ++i)
        pool->start([started, go] {
            started->release();
            go->acquire();
        });
    const bool all = started->tryAcquire(count, StartWaitMs);
    go->release(count);
    return all;
}

} // namespace lumika
