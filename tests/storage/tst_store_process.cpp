// The store seen from other processes: a writer killed with SIGKILL, and the CLI.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "repositories/storage/hive_box.h"

#include <zlib.h>

// Every test gets its own temporary folder and reaches the boxes in it from two sides: child
// processes, and HiveBox in this process. A box held by one side cannot be opened by the other, so
// the tests release it before handing over, except where the refusal itself is tested.
class TestStoreProcess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killMidStream_data()
    {
        // acks is how many complete lines to read before each kill, restarts how many writers are
        // run and killed one after another on the same folder.
        QTest::addColumn<int>("acks");
        QTest::addColumn<int>("restarts");
        QTest::newRow("early") << 20 << 1;
        QTest::newRow("across compactions") << 150 << 1;
        QTest::newRow("killed three times") << 70 << 3;
    }
    // Reads numbers the writer prints, kills it, then opens the box here and checks that each key
    // holds its last printed number or a later one. The folder and acked outlive the loop, so a
    // later run also checks keys acknowledged in earlier ones.
    void killMidStream()
    {
        QFETCH(int, acks);
        QFETCH(int, restarts);
        QTemporaryDir dir;
        // Newest acknowledged write number per key, over all runs.
        QHash<QString, qint64> acked;
        for (int run = 0; run < restarts; ++run) {
            QProcess writer;
            // Runs start a million apart, so a later run's numbers are the greater ones and n >=
            // it.value() holds across runs. The step is a multiple of ten, which keeps the
            // number's last digit tied to the same key.
            const qint64 first = qint64(run) * 1000000;
            writer.start(QStringLiteral(STORE_WRITER_PATH), {dir.path(), QString::number(first)});
            QVERIFY(writer.waitForStarted());
            int seen = 0;
            QByteArray pending;
            while (seen < acks) {
                QVERIFY2(writer.waitForReadyRead(10000), writer.readAllStandardError().constData());
                pending += writer.readAllStandardOutput();
                qsizetype nl;
                // A read can end in the middle of a line, so only text up to a newline counts and
                // the rest waits in pending. A line cut off by the kill is therefore never taken
                // as acknowledged.
                while ((nl = pending.indexOf('\n')) >= 0) {
                    const qint64 i = pending.left(nl).toLongLong();
                    // The last digit picks one of ten keys: 1000023 is recorded under k3 and
                    // replaces the earlier number there.
                    acked[QStringLiteral("k%1").arg(i % 10)] = i;
                    pending.remove(0, nl + 1);
                    ++seen;
                }
            }
            writer.kill(); // SIGKILL, in the middle of whatever it was writing
            // The writer must be gone before the box is opened below. CrashExit then shows that
            // the kill ended it, not an exit of its own.
            QVERIFY(writer.waitForFinished());
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            QString error;
            auto box = HiveBox::open(dir.path(), QStringLiteral("stream"), &error);
            QVERIFY2(box, qPrintable(error));
            for (auto it = acked.cbegin(); it != acked.cend(); ++it) {
                const auto v = box->value(HiveKey::fromText(it.key()));
                QVERIFY2(v, qPrintable(it.key()));
                // The newest acknowledged write of the key, or a later one that
                // was complete when the process died, with its bytes intact.
                const QList<QByteArray> parts = v->text.split(':');
                // The text is three fields split by colons; the second is the write number, the
                // third the filler bytes.
                QCOMPARE(parts.size(), 3);
                const qint64 n = parts.at(1).toLongLong();
                QCOMPARE(n % 10, it.key().mid(1).toLongLong());
                QVERIFY2(n >= it.value(), "lost an acknowledged write");
                // Length and letter both follow from the number, so a truncated or mixed-up value
                // shows. For n = 23, 182137 % 40000 + 1 gives 22138 bytes of 'x'. The product
                // needs 64 bits once n reaches a million.
                QCOMPARE(parts.at(2), QByteArray((n * 7919) % 40000 + 1, char('a' + n % 26)));
            }
            box->close();
        }
    }

    void cliPutAndDump()
    {
        QTemporaryDir dir;
        const QString cli = QStringLiteral(VANTORO_CLI_PATH);
        // The two puts spell the box name with different case, and the dump below must find both
        // entries in one box.
        QCOMPARE(QProcess::execute(cli, {"store", "put", dir.path(), "Zeb-1", "language-code", "pt_br"}), 0);
        QCOMPARE(QProcess::execute(cli, {"store", "put", dir.path(), "zeb-1", "playlists", "[{\"id\":1}]"}), 0);
        {
            auto box = HiveBox::open(dir.path(), QStringLiteral("zeb-1"));
            // An integer key with a null value; the dump must give it as the text key "42" with a
            // JSON null. The block ends here so that the box is released before the CLI opens it.
            box->put(HiveKey::fromInt(42), {true, {}});
        }
        QProcess p;
        p.start(cli, {"store", "dump", dir.path(), "zeb-1"});
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 0);
        const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        QCOMPARE(o, (QJsonObject{{"language-code", "pt_br"}, {"playlists", "[{\"id\":1}]"}, {"42", QJsonValue::Null}}));
    }

    // A frame with a good checksum that cannot be decoded is left out with
    // one warning naming the file; the other entries are dumped.
    void cliSkipsAnUndecodableFrame()
    {
        QTemporaryDir dir;
        // A frame with a good checksum but key type 2.
        QByteArray frame = QByteArray::fromHex("0e000000"
                                               "0207000000"
                                               "00");
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(frame.constData()), uInt(frame.size())));
        for (int i = 0; i < 4; ++i)
            frame.append(char((crc >> (8 * i)) & 0xFF));
        QFile f(dir.filePath("bad.hive"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(frame);
        // The good frame comes second, so finding it in the dump proves that reading went on past
        // the bad one.
        f.write(HiveBox::encodeFrame(HiveKey::fromText("a"), HiveValue{false, "1"}));
        f.close();
        QProcess p;
        p.start(QStringLiteral(VANTORO_CLI_PATH), {"store", "dump", dir.path(), "bad"});
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 0);
        const QByteArray err = p.readAllStandardError();
        QVERIFY2(err.contains(dir.filePath("bad.hive").toUtf8()), err.constData());
        QCOMPARE(err.count('\n'), 1);
        QCOMPARE(QJsonDocument::fromJson(p.readAllStandardOutput()).object(), (QJsonObject{{"a", "1"}}));
    }

    // A box that another process holds cannot be opened: one line naming it.
    void cliFailsOnABoxInUse()
    {
        QTemporaryDir dir;
        // held stays in scope to the end of the test, so the box is still open here while the CLI
        // tries it.
        auto held = HiveBox::open(dir.path(), QStringLiteral("held"));
        QVERIFY(held);
        QProcess p;
        p.start(QStringLiteral(VANTORO_CLI_PATH), {"store", "dump", dir.path(), "held"});
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 1);
        const QByteArray err = p.readAllStandardError();
        QVERIFY2(err.contains(dir.filePath("held.hive").toUtf8()), err.constData());
        QCOMPARE(err.count('\n'), 1);
        // A failed dump prints nothing on standard output, not even an empty object.
        QVERIFY(p.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStoreProcess)
#include "tst_store_process.moc"
