// Test helper: writes an endless stream of frames to one box and prints the
// number of each write once it has reached the file. The test kills it.
#include <QCoreApplication>

#include "repositories/storage/hive_box.h"

#include <cstdio>

// Value of write i: its number, then a filler whose length and letter follow from i.
static QByteArray valueOf(qint64 i)
{
    return "i:" + QByteArray::number(i) + ":" + QByteArray((i * 7919) % 40000 + 1, char('a' + i % 26));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const qint64 first = QByteArray(argv[2]).toLongLong();
    QString error;
    auto box = HiveBox::open(QString::fromLocal8Bit(argv[1]), QStringLiteral("stream"), &error);
    if (!box) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    for (qint64 i = first;; ++i) {
        box->put(HiveKey::fromText(QStringLiteral("k%1").arg(i % 10)), {false, valueOf(i)});
        if (!box->flush())
            return 1;
        std::printf("%lld\n", static_cast<long long>(i));
        std::fflush(stdout);
    }
}
