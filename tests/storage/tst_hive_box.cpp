// The box file: frame bytes, replay of damaged files, lock, compaction, rollback.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "repositories/storage/hive_box.h"

#include <csignal>
#include <sys/resource.h>

namespace {

// Bitwise CRC-32 (IEEE 802.3, reflected), independent of zlib.
quint32 crcRef(const QByteArray &bytes)
{
    // The register starts with all bits set and is inverted at the end, as the standard demands.
    // Starting from zero would make leading zero bytes invisible to the checksum.
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= quint8(ch);
        // Handles one bit per round, lowest bit first: the register moves right, and the reflected
        // polynomial is mixed in whenever the bit pushed out was 1.
        for (int i = 0; i < 8; ++i)
            crc = (crc >> 1) ^ ((crc & 1u) ? 0xEDB88320u : 0u);
    }
    return ~crc;
}

// A frame from its bytes before the checksum, written out in hex.
QByteArray frame(const char *hexBody)
{
    // The caller writes the length field by hand, and it must count the four checksum bytes added
    // here. For "0b000000" and "01016b" the body has 7 bytes, and 7 + 4 = 11, which is 0x0b.
    QByteArray f = QByteArray::fromHex(hexBody);
    const quint32 crc = crcRef(f);
    for (int i = 0; i < 4; ++i)
        f.append(char((crc >> (8 * i)) & 0xFF));
    return f;
}

// Little-endian length, text key "k", text value.
QByteArray textFrame(const QByteArray &key, const QByteArray &value)
{
    QByteArray body;
    // The terms are the length field (4), key type and key size (2), the key, value type and value
    // length (5), the value and the checksum (4). For key "a" and value "1" that gives 4 + 2 + 1 +
    // 5 + 1 + 4 = 17. The key size takes a single byte, so the helper suits short keys only.
    const quint32 len = quint32(4 + 2 + key.size() + 5 + value.size() + 4);
    for (int i = 0; i < 4; ++i)
        body.append(char((len >> (8 * i)) & 0xFF));
    body.append(char(1)).append(char(key.size())).append(key).append(char(4));
    for (int i = 0; i < 4; ++i)
        body.append(char((quint32(value.size()) >> (8 * i)) & 0xFF));
    body.append(value);
    // frame() takes a C string, and the body contains zero bytes that would end it early, so the
    // bytes travel as hex digits.
    return frame(body.toHex().constData());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty result as an empty file. Comparisons with a
// non-empty expectation still fail in that case.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A message handler is a plain function pointer without room for a context, so the captured
// warnings have to live in a global. init() empties the list before each test; within a test it
// keeps growing over several openings.
QStringList g_warnings;
// Messages below and above the warning level are dropped while this handler is installed, so the
// tests put it in place just around the opening they examine.
void captureMessages(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtWarningMsg)
        g_warnings << msg;
}

// Tells a missing key from an entry with an empty text. A null entry returns its text member as
// well, so tests that care about null look at the value itself.
QByteArray textOf(const std::shared_ptr<HiveBox> &box, const QString &key)
{
    const auto v = box->value(HiveKey::fromText(key));
    return v ? v->text : QByteArray("<absent>");
}

// Caps the size files of this process may grow to, so that appends fail.
struct FileSizeLimit {
    rlimit old{};
    // The limit holds for the whole process and thus also for the box's writer thread. Only the
    // soft limit is lowered; the hard limit stays, which is what allows the destructor to raise
    // the soft one again without special rights.
    explicit FileSizeLimit(qint64 bytes)
    {
        // Writing past the limit raises this signal, and its default action ends the process. With
        // the signal ignored, the write call returns an error instead, which is the case the box
        // has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

// A text of `chars` UTF-16 units mixing one-, two-, three- and four-byte
// UTF-8 forms, so that a conversion fault shows in its bytes.
QString bigText(qsizetype chars, char16_t seed)
{
    const QString unit = QStringLiteral("{\"name\":\"Kanal ü €  ") + QChar(seed) + QStringLiteral("\"},");
    QString t;
    t.reserve(chars);
    // Whole units are added while they fit, so no character is cut in half. The rest is filled
    // with plain "x", which makes the result exactly `chars` units long: the threshold tests
    // depend on that length to the unit.
    while (t.size() + unit.size() <= chars)
        t += unit;
    t += QString(chars - t.size(), u'x');
    return t;
}

} // namespace

// The tests check the box from two sides: files built by hand are opened and read, and files
// written by the box are compared byte by byte. The handmade frames use their own checksum code,
// so a mistake in the box's encoding cannot cancel itself out in both directions.
class TestHiveBox : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const QString &file) const { return m_dir.filePath(file); }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so the rows can
    // reuse the same box name. Removing the folder takes the folder itself away too, which is why
    // it is created again.
    void init()
    {
        g_warnings.clear();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // 0xCBF43926 is the published check value of this CRC for the digits 1 to 9. It anchors the
    // helper on which the handmade frames depend.
    void referenceCrc() { QCOMPARE(crcRef("123456789"), 0xCBF43926u); }

    void encodeFrame_data()
    {
        QTest::addColumn<bool>("intKey");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("valueKind"); // 0 null, 1 text, 2 deletion
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("expected");
        // Length 20: length, text key "ab", text value "xyz", checksum.
        QTest::newRow("text key, text value") << false << "ab" << 1 << QByteArray("xyz")
                                              << frame("14000000"
                                                       "01026162"
                                                       "0403000000"
                                                       "78797a");
        // An integer key has type 0 and four bytes, and a null value is a single type byte: 4 + 1
        // + 4 + 1 + 4 = 14, or 0x0e.
        QTest::newRow("integer key, null") << true << "7" << 0 << QByteArray()
                                           << frame("0e000000"
                                                    "0007000000"
                                                    "00");
        // 16909060 is 0x01020304, so the four key bytes differ and any wrong byte order would
        // show; the file holds 04 03 02 01. The value is one character in two bytes, which proves
        // that the text length counts bytes.
        QTest::newRow("integer key little-endian, UTF-8 text") << true << "16909060" << 1 << QByteArray("\xc3\xa9")
                                                               << frame("14000000"
                                                                        "0004030201"
                                                                        "0402000000"
                                                                        "c3a9");
        // A deletion ends right after the key and has no value part at all, so its length is 4 + 3
        // + 4 = 11. That is how replay tells it from a null value, which has a type byte.
        QTest::newRow("deletion") << false << "k" << 2 << QByteArray()
                                  << frame("0b000000"
                                           "01016b");
        // An empty text keeps its type and a length of zero, for a total of 16 bytes, and so stays
        // distinct from null and from a deletion.
        QTest::newRow("empty text") << false << "e" << 1 << QByteArray()
                                    << frame("10000000"
                                             "010165"
                                             "0400000000");
    }
    // Checks the encoder alone first and then the file written by the box. The comparison uses hex
    // text so that a failure prints readable bytes.
    void encodeFrame()
    {
        QFETCH(bool, intKey);
        QFETCH(QString, key);
        QFETCH(int, valueKind);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, expected);
        const HiveKey k = intKey ? HiveKey::fromInt(key.toUInt()) : HiveKey::fromText(key);
        std::optional<HiveValue> v;
        // A value left unset asks the encoder for a deletion frame.
        if (valueKind != 2)
            v = HiveValue{valueKind == 0, value};
        QCOMPARE(HiveBox::encodeFrame(k, v).toHex(), expected.toHex());

        // The same bytes, written by the box's writer thread.
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("enc"));
        QVERIFY(box);
        // In the deletion row the box is new and the key was never stored, yet the file must hold
        // the deletion frame: remove() writes it even for an absent key.
        valueKind == 2 ? box->remove(k) : box->put(k, *v);
        QVERIFY(box->flush());
        box->close();
        QCOMPARE(readFile(path("enc.hive")).toHex(), expected.toHex());
    }

    void replayOfHandBuiltFile()
    {
        // Written elsewhere: replace, delete, integer key, null value.
        writeFile(path("hand.hive"), textFrame("a", "1") + textFrame("b", "2") + textFrame("a", "3")
                                         + frame("0b000000"
                                                 "010162")
                                         + frame("0e000000"
                                                 "0009000000"
                                                 "00"));
        QString error;
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("hand"), &error);
        QVERIFY2(box, qPrintable(error));
        // Replay applies the frames in file order. "a" goes from "1" to "3", "b" is stored and
        // deleted, and the integer key 9 is added, which leaves two entries.
        QCOMPARE(box->size(), 2);
        QCOMPARE(textOf(box, "a"), QByteArray("3"));
        QVERIFY(!box->contains(HiveKey::fromText("b")));
        // A null value counts as a present entry: the lookup gives a value marked null and not an
        // empty optional.
        QCOMPARE(box->value(HiveKey::fromInt(9)), std::optional<HiveValue>(HiveValue{true, {}}));
        // Three of the five frames no longer stand for an entry: the first "a", the "b" and its
        // deletion. The count is nevertheless 2, which matters to anyone who changes when
        // compaction starts.
        QCOMPARE(box->deadFrames(), 2);
        QVERIFY(g_warnings.isEmpty());
    }

    void damagedTail_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("keptBytes");
        const QByteArray a = textFrame("a", "alpha"), b = textFrame("b", "beta"), c = textFrame("c", "gamma");
        QByteArray flipped = a + b + c;
        // Offset 8 in the second frame follows 4 length bytes, key type, key size, the key and the
        // value type, so it is the low byte of the text length. The flip turns 4 into 5 and the
        // checksum no longer matches. The third frame is intact but is given up too, because
        // everything from the first bad checksum on is dropped.
        flipped[a.size() + 8] = char(flipped[a.size() + 8] ^ 0x01);
        QByteArray badLength = a + b;
        // The length field and the checksum alone take 8 bytes, so a frame that claims 5 cannot
        // exist.
        badLength.append(QByteArray::fromHex("05000000ffff"));
        QTest::newRow("last frame cut short") << (a + b + c).left(a.size() + b.size() + c.size() - 3)
                                              << QStringList{"a", "b"} << int(a.size() + b.size());
        QTest::newRow("flipped byte in the middle") << flipped << QStringList{"a"} << int(a.size());
        QTest::newRow("length below 8") << badLength << QStringList{"a", "b"} << int(a.size() + b.size());
        // Three bytes are not even enough for a length field, so nothing can be read from them.
        QTest::newRow("three stray bytes") << (a + "xyz") << QStringList{"a"} << int(a.size());
        // The length field claims 255 bytes where far fewer remain. The good frame behind it is
        // lost, since its start can no longer be known.
        QTest::newRow("length beyond the end")
            << (a + QByteArray::fromHex("ff000000") + b) << QStringList{"a"} << int(a.size());
    }
    void damagedTail()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, keys);
        QFETCH(int, keptBytes);
        writeFile(path("cut.hive"), file);
        qInstallMessageHandler(captureMessages);
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("cut"));
        qInstallMessageHandler(nullptr);
        QVERIFY(box);
        QStringList got;
        for (const auto &e : box->entries())
            got << e.first.toString();
        // The test does not rely on the order in which the box lists its entries, so the names are
        // sorted before the comparison.
        got.sort();
        QCOMPARE(got, keys);
        QCOMPARE(g_warnings.size(), 1);
        QVERIFY(g_warnings.first().contains(QStringLiteral("cut.hive")));
        // Opening already cuts the file back to its last good frame. For "last frame cut short"
        // the frames have 21, 20 and 21 bytes; 59 remain after the cut, and 41 are kept.
        QCOMPARE(QFileInfo(path("cut.hive")).size(), qint64(keptBytes));

        // New writes go where the damage was; the next opening is clean.
        box->put(HiveKey::fromText("d"), {false, "delta"});
        QVERIFY(box->flush());
        // The box must be closed before it is opened again, because its lock would refuse the
        // second opening.
        box->close();
        qInstallMessageHandler(captureMessages);
        box = HiveBox::open(m_dir.path(), QStringLiteral("cut"));
        qInstallMessageHandler(nullptr);
        QVERIFY(box);
        // The list still holds the single warning of the first opening, so the second one added
        // none.
        QCOMPARE(g_warnings.size(), 1);
        QCOMPARE(textOf(box, "d"), QByteArray("delta"));
        QCOMPARE(box->size(), keys.size() + 1);
    }

    void corruptFrameWithGoodChecksum_data()
    {
        QTest::addColumn<QByteArray>("badFrame");
        // The remaining rows follow the same pattern: each length field matches the real size of
        // its frame, and the checksum is right, so only the decoding of the contents can fail.
        // Here the key type is 2, while the valid frames of these tests use 0 for integers and 1
        // for text.
        QTest::newRow("unknown key type") << frame("0e000000"
                                                   "0207000000"
                                                   "00");
        // The byte ff can occur nowhere in UTF-8, and neither can c0, which the next row uses
        // inside the key.
        QTest::newRow("value not UTF-8") << frame("11000000"
                                                  "010161"
                                                  "0401000000"
                                                  "ff");
        QTest::newRow("key not UTF-8") << frame("0c000000"
                                                "0101c0"
                                                "00");
        QTest::newRow("unsupported value type") << frame("0c000000"
                                                         "010161"
                                                         "03");
        // The text claims 9 bytes, but a single one is left before the checksum. The decoder must
        // check the inner length against the frame and not read into the checksum or the next
        // frame.
        QTest::newRow("text longer than the frame") << frame("11000000"
                                                             "010161"
                                                             "0409000000"
                                                             "61");
        // A complete null value is followed by one more byte. A frame must be used up exactly, so
        // leftover bytes make it invalid as well.
        QTest::newRow("bytes after the value") << frame("0d000000"
                                                        "010161"
                                                        "00"
                                                        "00");
    }
    // Counterpart to damagedTail: a matching checksum means that the length field can be relied
    // on, so the reader knows where the next frame starts and loses only the bad one. Several bad
    // frames carry the key "a", so the value "1" must also not be replaced or removed by them.
    void corruptFrameWithGoodChecksum()
    {
        QFETCH(QByteArray, badFrame);
        const QByteArray before = textFrame("a", "1");
        const QByteArray after = textFrame("b", "2");
        writeFile(path("bad.hive"), before + badFrame + after);
        QString error;
        qInstallMessageHandler(captureMessages);
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("bad"), &error);
        qInstallMessageHandler(nullptr);
        QVERIFY2(box, qPrintable(error));
        // The frame is left out; the frames on both sides of it stay.
        QCOMPARE(box->skippedFrames(), 1);
        QCOMPARE(box->size(), 2);
        QCOMPARE(textOf(box, "a"), QByteArray("1"));
        QCOMPARE(textOf(box, "b"), QByteArray("2"));
        QCOMPARE(g_warnings.size(), 1);
        QVERIFY2(g_warnings.first().contains(path("bad.hive")), qPrintable(g_warnings.first()));
        // The file no longer holds it, so the next opening finds nothing to skip.
        QCOMPARE(readFile(path("bad.hive")), before + after);
        box->put(HiveKey::fromText("c"), {false, "3"});
        QVERIFY(box->flush());
        box->close();
        qInstallMessageHandler(captureMessages);
        box = HiveBox::open(m_dir.path(), QStringLiteral("bad"));
        qInstallMessageHandler(nullptr);
        QCOMPARE(g_warnings.size(), 1);
        QCOMPARE(box->skippedFrames(), 0);
        QCOMPARE(box->size(), 3);
    }

    // Covers the two ways in which a box starts out empty. A file of zero bytes is not treated as
    // damage, and a missing folder is created along with its parents, even when the path ends in a
    // slash. The lock file exists exactly while the box is open, and neither case may produce a
    // warning.
    void emptyFileAndMissingFile()
    {
        writeFile(path("empty.hive"), {});
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("empty"));
        QVERIFY(box);
        QCOMPARE(box->size(), 0);
        auto created = HiveBox::open(m_dir.path() + QStringLiteral("/new/sub/"), QStringLiteral("fresh"));
        QVERIFY(created);
        QVERIFY(QFile::exists(path("new/sub/fresh.hive")));
        QVERIFY(QFile::exists(path("new/sub/fresh.lock")));
        created->close();
        QVERIFY(!QFile::exists(path("new/sub/fresh.lock")));
        QVERIFY(g_warnings.isEmpty());
    }

    // Both rows start with a ".hivec" file left in the folder. If the ".hive" file is missing, the
    // leftover is the only copy of the data and takes its name; if both exist, the ".hive" file
    // wins and the leftover is removed.
    void compactionLeftovers_data()
    {
        QTest::addColumn<bool>("hivePresent");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("only .hivec: restored") << false << QByteArray("compacted");
        QTest::newRow("both: .hivec deleted") << true << QByteArray("old");
    }
    void compactionLeftovers()
    {
        QFETCH(bool, hivePresent);
        QFETCH(QByteArray, expected);
        if (hivePresent)
            writeFile(path("c.hive"), textFrame("k", "old"));
        writeFile(path("c.hivec"), textFrame("k", "compacted"));
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("c"));
        QVERIFY(box);
        QCOMPARE(textOf(box, "k"), expected);
        QVERIFY(!QFile::exists(path("c.hivec")));
        QVERIFY(QFile::exists(path("c.hive")));
    }

    void upperCaseNames()
    {
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("Zeb-AbC"));
        QVERIFY(box);
        box->put(HiveKey::fromText("k"), {false, "v"});
        // There is no flush before this call, so close() itself has to finish the queued write;
        // the reading at the end of the test finds "v" only if it did.
        box->close();
        // The listing shows the lower-case file name and also that the lock file is gone. Names
        // that differ only in case mean the same box on every file system.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"zeb-abc.hive"});
        auto again = HiveBox::open(m_dir.path(), QStringLiteral("zeb-abc"));
        QVERIFY(again);
        QCOMPARE(textOf(again, "k"), QByteArray("v"));
    }

    void lockPreventsSecondOpen()
    {
        QString error;
        auto first = HiveBox::open(m_dir.path(), QStringLiteral("locked"));
        QVERIFY(first);
        // The second attempt uses another spelling of the same name, so it must meet the lock of
        // the first box. The refusal holds even within one process.
        QVERIFY(!HiveBox::open(m_dir.path(), QStringLiteral("LOCKED"), &error));
        QVERIFY2(error.contains(QStringLiteral("locked.hive")), qPrintable(error));
        QVERIFY(QFile::exists(path("locked.lock"))); // the failed opener left it alone
        first->close();
        QVERIFY(HiveBox::open(m_dir.path(), QStringLiteral("locked")));
    }

    void compactionAfter62Writes_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain folder") << QString();
        // Outside any one ANSI code page of Windows.
        QTest::newRow("non-ASCII folder") << QStringLiteral("Ωмега é");
    }
    void compactionAfter62Writes()
    {
        QFETCH(QString, folder);
        const QString dir = m_dir.filePath(folder);
        // Hides the member function of the same name for this test, because the box lies in the
        // folder of the current row and not always directly in the temporary folder.
        const auto path = [&](const char *file) { return QDir(dir).filePath(QLatin1String(file)); };
        auto box = HiveBox::open(dir, QStringLiteral("comp"));
        QVERIFY(box);
        // Each write to the same key makes the previous frame dead, so 61 writes leave one live
        // frame and 60 dead ones. The 62nd write brings the dead count to 61 and starts the
        // compaction.
        for (int i = 1; i <= 61; ++i)
            box->put(HiveKey::fromText("key"), {false, QByteArray::number(i)});
        QVERIFY(box->flush());
        QCOMPARE(box->compactions(), 0); // 60 dead frames: not yet
        box->put(HiveKey::fromText("key"), {false, "62"});
        QVERIFY(box->flush());
        QCOMPARE(box->compactions(), 1);
        const QByteArray one = HiveBox::encodeFrame(HiveKey::fromText("key"), HiveValue{false, "62"});
        // Compared byte for byte: after the compaction the file holds the newest frame and nothing
        // else.
        QCOMPARE(readFile(path("comp.hive")), one);
        QVERIFY(!QFile::exists(path("comp.hivec")));

        // Writes after a compaction land behind the copied frames.
        box->put(HiveKey::fromText("next"), {false, "x"});
        QVERIFY(box->flush());
        box->close();
        box = HiveBox::open(dir, QStringLiteral("comp"));
        QVERIFY(box);
        QCOMPARE(textOf(box, "key"), QByteArray("62"));
        QCOMPARE(textOf(box, "next"), QByteArray("x"));
        // The size of exactly two frames proves that the writer moved on to the new file and
        // appended at its end, with no gap and no remains of the old contents.
        QCOMPARE(QFileInfo(path("comp.hive")).size(),
                 one.size() + HiveBox::encodeFrame(HiveKey::fromText("next"), HiveValue{false, "x"}).size());
    }

    void replaceFileReplacesTheTarget_data() { compactionAfter62Writes_data(); }
    void replaceFileReplacesTheTarget()
    {
        QFETCH(QString, folder);
        const QDir dir(m_dir.filePath(folder));
        QVERIFY(dir.mkpath(QStringLiteral(".")));
        writeFile(dir.filePath(QStringLiteral("é.hivec")), "new");
        // The old contents are longer than the new ones, so merely writing over them in place
        // would leave a visible tail.
        writeFile(dir.filePath(QStringLiteral("é.hive")), "old and longer");
        QVERIFY(HiveBox::replaceFile(dir.filePath(QStringLiteral("é.hivec")), dir.filePath(QStringLiteral("é.hive"))));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("é.hive"))), QByteArray("new"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("é.hivec"))));
        // A missing source leaves the target alone.
        QVERIFY(!HiveBox::replaceFile(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("é.hive"))));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("é.hive"))), QByteArray("new"));
    }

    void compactionKeepsEveryLiveEntry()
    {
        // 501 live entries: 75 dead frames are below the ratio, 76 are above it.
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("many"));
        QVERIFY(box);
        const QByteArray big(70000, 'z'); // larger than one copy buffer
        box->put(HiveKey::fromText("big"), {false, big});
        // Together with "big" this makes 501 entries. Taken against the live entries, 75 dead
        // frames are about 0.1497 and 76 about 0.1517, so the limit lies between these two. The
        // count of 60 that is enough for a small box does not start a compaction here.
        for (int i = 0; i < 500; ++i)
            box->put(HiveKey::fromInt(quint32(i)), {false, QByteArray::number(i)});
        for (int i = 0; i < 75; ++i)
            box->put(HiveKey::fromInt(quint32(i)), {false, "again" + QByteArray::number(i)});
        QVERIFY(box->flush());
        QCOMPARE(box->compactions(), 0);
        // Overwrites key 5 for the second time, which adds the 76th dead frame. The new value is
        // null, so the test also shows that a null entry is copied as an entry and not dropped
        // like a deletion.
        box->put(HiveKey::fromInt(5), {true, {}});
        QVERIFY(box->flush());
        QCOMPARE(box->compactions(), 1);
        box->close();
        box = HiveBox::open(m_dir.path(), QStringLiteral("many"));
        QCOMPARE(box->size(), 501);
        QCOMPARE(box->deadFrames(), 0);
        QCOMPARE(textOf(box, "big"), big);
        QVERIFY(box->value(HiveKey::fromInt(5))->isNull);
        QCOMPARE(box->value(HiveKey::fromInt(74))->text, QByteArray("again74"));
        QCOMPARE(box->value(HiveKey::fromInt(499))->text, QByteArray("499"));
    }

    void clearTruncates()
    {
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("clr"));
        box->put(HiveKey::fromText("a"), {false, "1"});
        // The write before it may still be queued at this point. The file must end up with the
        // frame of "b" alone, so the clearing has to keep its place between the two writes, while
        // the entries in memory are gone at once.
        box->clear();
        QCOMPARE(box->size(), 0);
        box->put(HiveKey::fromText("b"), {false, "2"});
        QVERIFY(box->flush());
        QCOMPARE(readFile(path("clr.hive")), HiveBox::encodeFrame(HiveKey::fromText("b"), HiveValue{false, "2"}));
    }

    // A change is visible in memory as soon as it is queued, so a failed append has to be taken
    // back in two places: the entries return to their former values, and the file returns to its
    // last good end. Two of the three failing writes share a key, and the result must be "kept",
    // not the value of the write between them.
    void failedAppendIsUndone()
    {
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("full"));
        QVERIFY(box);
        box->put(HiveKey::fromText("a"), {false, "kept"});
        QVERIFY(box->flush());
        const qint64 end = box->appendPosition();

        // Let the file grow by 100 bytes at most: a 1000-byte frame fails.
        auto limit = std::make_unique<FileSizeLimit>(end + 100);
        box->put(HiveKey::fromText("a"), {false, QByteArray(1000, 'x')});
        box->put(HiveKey::fromText("new"), {false, QByteArray(1000, 'y')});
        box->put(HiveKey::fromText("a"), {false, QByteArray(2000, 'w')});
        // (No read here: the writer thread may already have undone these.)
        const bool ok = box->flush();
        // The limit is lifted before the checks because the later write of "b" must succeed in the
        // same open box.
        limit.reset();
        QVERIFY(!ok);
        QCOMPARE(textOf(box, "a"), QByteArray("kept"));
        QVERIFY(!box->contains(HiveKey::fromText("new")));
        QCOMPARE(box->appendPosition(), end);

        // The append position went back: the next frame follows the good ones.
        box->put(HiveKey::fromText("b"), {false, "after"});
        QVERIFY(box->flush());
        box->close();
        box = HiveBox::open(m_dir.path(), QStringLiteral("full"));
        QCOMPARE(box->size(), 2);
        QCOMPARE(textOf(box, "a"), QByteArray("kept"));
        QCOMPARE(textOf(box, "b"), QByteArray("after"));
    }

    // The first frame takes 4 + 3 + 5 + 500 + 4 = 516 bytes and exceeds the limit of 200; the
    // second takes 21 and fits. flush() must still report the failure, although the last write
    // went well, and undoing the first write must not touch the newer value of the same key.
    void failedWriteKeepsALaterSuccessfulOne()
    {
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("later"));
        auto limit = std::make_unique<FileSizeLimit>(200);
        box->put(HiveKey::fromText("a"), {false, QByteArray(500, 'x')}); // fails
        box->put(HiveKey::fromText("a"), {false, "small"});              // fits
        const bool ok = box->flush();
        limit.reset();
        QVERIFY(!ok);
        QCOMPARE(textOf(box, "a"), QByteArray("small"));
    }

    // A large text is kept as given until the writer thread converts it; the
    // reads, the file and a reopened box must not tell the difference.
    void largeTextReadAtOnceAndReopened_data()
    {
        // The rows sit on both sides of the length at which the conversion to UTF-8 moves from the
        // caller to the writer thread. The text one unit below that limit and the text exactly on
        // it must behave alike.
        QTest::addColumn<qsizetype>("chars");
        QTest::newRow("converted by the caller") << qsizetype(1000);
        QTest::newRow("just below the threshold") << HiveBox::DEFERRED_TEXT_MIN - 1;
        QTest::newRow("converted by the writer") << HiveBox::DEFERRED_TEXT_MIN;
        QTest::newRow("2 MB") << qsizetype(1'000'000);
    }
    void largeTextReadAtOnceAndReopened()
    {
        QFETCH(qsizetype, chars);
        const QString text = bigText(chars, u'a');
        const QByteArray utf8 = text.toUtf8();
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("big"));
        QVERIFY(box->putText(HiveKey::fromText("saved-channels"), text));
        // Read before the flush, when a long text may still be waiting for its conversion. Both
        // forms of access, as text and as bytes, must already give the full value.
        QCOMPARE(box->text(HiveKey::fromText("saved-channels")), std::optional<QString>(text));
        QCOMPARE(textOf(box, "saved-channels"), utf8);
        QVERIFY(box->flush());
        // Settled: still the same value, and the file holds the UTF-8 frame.
        QCOMPARE(box->text(HiveKey::fromText("saved-channels")), std::optional<QString>(text));
        QCOMPARE(box->entries().value(0).second.text, utf8);
        QCOMPARE(readFile(path("big.hive")),
                 HiveBox::encodeFrame(HiveKey::fromText("saved-channels"), HiveValue{false, utf8}));
        box->close();
        box = HiveBox::open(m_dir.path(), QStringLiteral("big"));
        QCOMPARE(textOf(box, "saved-channels"), utf8);
    }

    void largeTextReplacedBeforeItsWriteEnds()
    {
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("replaced"));
        // The size keeps the writer thread busy for a while, so that the short writes and the
        // deletion are likely to be queued before the big text has been converted and stored.
        const QString big = bigText(3'000'000, u'b');
        // The writer converts the big text while the later writes are queued;
        // settling the big one must not bring it back.
        box->putText(HiveKey::fromText("a"), big);
        box->putText(HiveKey::fromText("a"), QStringLiteral("small"));
        box->putText(HiveKey::fromText("b"), big);
        box->remove(HiveKey::fromText("b"));
        QCOMPARE(box->text(HiveKey::fromText("a")), std::optional<QString>(QStringLiteral("small")));
        QVERIFY(box->flush());
        QCOMPARE(box->text(HiveKey::fromText("a")), std::optional<QString>(QStringLiteral("small")));
        QVERIFY(!box->contains(HiveKey::fromText("b")));
        box->close();
        box = HiveBox::open(m_dir.path(), QStringLiteral("replaced"));
        QCOMPARE(box->size(), 1);
        QCOMPARE(textOf(box, "a"), QByteArray("small"));
    }

    // A large text whose append fails is undone like any other write; the
    // entry it replaced comes back whatever form it is kept in.
    void failedLargeTextIsUndone_data()
    {
        QTest::addColumn<QString>("before"); // written and flushed before the limit
        QTest::addColumn<QString>("fits");   // queued right before the failing one; fits the file
        QTest::addColumn<QString>("expected");
        const QString big1 = bigText(HiveBox::DEFERRED_TEXT_MIN + 10, u'c');
        QTest::newRow("over nothing") << QString() << QString() << QStringLiteral("<absent>");
        QTest::newRow("over a small text") << QStringLiteral("kept") << QString() << QStringLiteral("kept");
        QTest::newRow("over a large text not yet settled") << QString() << big1 << big1;
        QTest::newRow("over a settled large text") << big1 << QString() << big1;
    }
    void failedLargeTextIsUndone()
    {
        QFETCH(QString, before);
        QFETCH(QString, fits);
        QFETCH(QString, expected);
        const HiveKey key = HiveKey::fromText("saved-movies");
        auto box = HiveBox::open(m_dir.path(), QStringLiteral("undo"));
        if (!before.isEmpty())
            box->putText(key, before);
        box->put(HiveKey::fromText("other"), {false, "1"});
        QVERIFY(box->flush());
        // The file may grow by the size of the frame that is meant to fit plus 100 bytes. The
        // failing text has twice the threshold length and takes at least one byte per unit, so it
        // cannot fit into what is left.
        const qint64 room = fits.isEmpty() ? 0 : HiveBox::encodeFrame(key, HiveValue{false, fits.toUtf8()}).size();
        auto limit = std::make_unique<FileSizeLimit>(box->appendPosition() + room + 100);
        if (!fits.isEmpty())
            box->putText(key, fits);
        const QString failing = bigText(HiveBox::DEFERRED_TEXT_MIN * 2, u'd');
        box->putText(key, failing);
        // (Whether the read right here still sees `failing` depends on how far
        // the writer thread got; read-after-write is covered by the round trips.)
        const bool ok = box->flush();
        limit.reset();
        QVERIFY(!ok);
        QCOMPARE(QString::fromUtf8(textOf(box, "saved-movies")), expected);
        // Both ways of reading are compared because the restored entry may be kept either as the
        // original text or as UTF-8 bytes. The reopened box below then shows that the file agrees
        // with the memory.
        QCOMPARE(box->text(key).value_or(QStringLiteral("<absent>")), expected);
        box->close();
        box = HiveBox::open(m_dir.path(), QStringLiteral("undo"));
        QCOMPARE(QString::fromUtf8(textOf(box, "saved-movies")), expected);
        QCOMPARE(textOf(box, "other"), QByteArray("1"));
    }

    // The refused names could leave the storage folder, split into several path parts, hide the
    // file or hit a reserved name of Windows. Dots and spaces inside a name are fine as long as
    // two dots do not follow each other. The same rules hold on every platform, so a box name that
    // works on one works on the others.
    void unsafeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ordinary") << "zeb-1234" << true;
        QTest::newRow("dots and spaces inside") << "zeb-a.b c_d" << true;
        QTest::newRow("parent") << "../evil" << false;
        QTest::newRow("dot dot inside") << "zeb-..x" << false;
        QTest::newRow("slash") << "zeb-a/b" << false;
        QTest::newRow("backslash") << "zeb-..\\..\\x" << false;
        QTest::newRow("drive letter") << "c:evil" << false;
        QTest::newRow("control char") << "zeb-a\nb" << false;
        QTest::newRow("hidden") << ".zeb" << false;
        QTest::newRow("windows device") << "nul" << false;
        QTest::newRow("empty") << "" << false;
    }
    void unsafeNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(!HiveBox::fileBaseName(name).isEmpty(), valid);
        // The storage folder lies one level below the temporary folder. A name such as "../evil"
        // that got through would create its file beside "store", where the final listing would
        // show it.
        QVERIFY(QDir().mkpath(path("store")));
        QString error;
        auto box = HiveBox::open(path("store"), name, &error);
        QCOMPARE(bool(box), valid);
        // Nothing appears beside the storage folder.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"store"});
    }
};

// The box needs no window system, so a core application is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(TestHiveBox)
#include "tst_hive_box.moc"
