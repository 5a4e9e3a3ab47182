/*
 * Runs an external speech script at rising speeds, passing the same output path each time, and
 * stops at the first take short enough for the clip's budget.
 */
#include "voices.h"

#include <QFile>
#include <QProcess>

namespace lumika::assets {
namespace {

// Length of a canonical 44-byte-header PCM file as written by sox, in milliseconds.
int lengthMs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const qint64 bytes = file.size() - 44;
    // This assumes 22050 mono samples a second of 2 bytes each: 88200 data bytes make 2000 ms.
    return static_cast<int>(bytes * 1000 / (22050 * 2));
}

} // namespace

QString recordVoice(const AssetEntry& asset, const QString& script, const QString& path) {
    for (int speed : {150, 175, 200, 230}) {
        QProcess process;
        process.start(script, {QString::fromStdString(asset.source), path, QString::number(speed)});
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            // A failed or timed-out run ends the attempt at once; only an overlong take leads to a
            // faster one.
            return QStringLiteral("speech script failed: ") +
                   QString::fromLocal8Bit(process.readAllStandardError());
        }
        if (lengthMs(path) <= asset.maxMilliseconds) {
            return {};
        }
    }
    return QStringLiteral("still longer than %1 ms at the fastest speed")
        .arg(asset.maxMilliseconds);
}

} // namespace lumika::assets
