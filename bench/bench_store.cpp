// Store figures: a box of about 150 MB of text values. Plain file read time
// against box opening time, memory once open against the file size, and the
// time a 60 MB write keeps the calling thread.
#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "repositories/storage/hive_box.h"
#include "repositories/storage/storage_repository.h"

#include <cstdio>
#include <malloc.h>

static qint64 rssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

static QByteArray textValue(int i, qsizetype size)
{
    // JSON-like text, as the catalogue caches hold.
    QByteArray unit =
        "{\"stream_id\":" + QByteArray::number(i) + ",\"name\":\"Channel ü " + QByteArray::number(i) + "\"},";
    QByteArray v;
    v.reserve(size);
    while (v.size() + unit.size() <= size)
        v += unit;
    return v;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.path();

    // 1. Write the box: 140 values of 1 MB, 2000 small ones, then overwrite some.
    {
        auto box = HiveBox::open(folder, QStringLiteral("zeb-bench"));
        for (int i = 0; i < 140; ++i)
            box->put(HiveKey::fromText(QStringLiteral("big-%1").arg(i)), {false, textValue(i, 1'050'000)});
        for (int i = 0; i < 2000; ++i)
            box->put(HiveKey::fromText(QStringLiteral("small-%1").arg(i)), {false, textValue(i, 400)});
        for (int i = 0; i < 10; ++i)
            box->put(HiveKey::fromText(QStringLiteral("big-%1").arg(i)), {false, textValue(i + 1, 1'000'000)});
        box->flush();
    }
    malloc_trim(0);
    const QString path = folder + QStringLiteral("/zeb-bench.hive");
    const qint64 fileSize = QFile(path).size();

    // 2. Plain read of the file (warm cache), then the box opening (warm cache).
    QElapsedTimer t;
    t.start();
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        Q_UNUSED(all.size());
    }
    const qint64 readMs = t.elapsed();
    malloc_trim(0);
    const qint64 rssBefore = rssKb();
    t.restart();
    auto box = HiveBox::open(folder, QStringLiteral("zeb-bench"));
    const qint64 openMs = t.elapsed();
    const qint64 rssAfter = rssKb();
    box->close();
    box.reset();
    malloc_trim(0);

    // 3. A 60 MB value through the repository: the time the caller is held.
    StorageRepository repo;
    repo.setStoragePath(folder);
    QCoro::waitFor(repo.initCoreStorage());
    QCoro::waitFor(repo.initDataStroage(QStringLiteral("bench")));
    const QString big = QString::fromUtf8(textValue(7, 60'000'000));
    const QByteArray bigUtf8 = big.toUtf8();
    const auto callerMs = [&t](auto &&call) {
        t.restart();
        call();
        return double(t.nsecsElapsed()) / 1e6;
    };
    const double saveStringMs = callerMs([&] { repo.saveStringData(QStringLiteral("saved-channels"), big); });
    const double readBackMs = callerMs([&] { Q_UNUSED(repo.getStringData(QStringLiteral("saved-channels")).size()); });
    const double saveCoreMs = callerMs([&] { repo.saveCoreData(QStringLiteral("playlists"), big); });
    const double saveBytesMs = callerMs([&] { repo.saveBytesData(QStringLiteral("saved-movies"), bigUtf8); });
    // Replacing a big value: the old one is released off the caller's thread.
    const double replaceMs = callerMs([&] { repo.saveStringData(QStringLiteral("saved-channels"), QString()); });
    t.restart();
    repo.waitForWrites();
    const qint64 writeMs = t.elapsed();

    std::printf("box file size:                 %.1f MB\n", double(fileSize) / 1e6);
    std::printf("plain file read:               %lld ms\n", static_cast<long long>(readMs));
    std::printf("box open (read + replay):      %lld ms\n", static_cast<long long>(openMs));
    std::printf("RSS growth by the open box:    %.1f MB (%.2fx the file)\n", double(rssAfter - rssBefore) / 1024.0,
                double(rssAfter - rssBefore) * 1024.0 / double(fileSize));
    std::printf("saveStringData 60 MB, caller:  %.3f ms\n", saveStringMs);
    std::printf("getStringData right after it:  %.3f ms\n", readBackMs);
    std::printf("saveCoreData 60 MB, caller:    %.3f ms\n", saveCoreMs);
    std::printf("saveBytesData 60 MB, caller:   %.3f ms\n", saveBytesMs);
    std::printf("blanking the 60 MB, caller:    %.3f ms\n", replaceMs);
    std::printf("all frames reach the file in:  %lld ms (writer thread)\n", static_cast<long long>(writeMs));
    return 0;
}
