// Strings built in shared blocks and records made in blocks must behave like
// ordinary ones: same text as QString's own decoding, terminated, independent
// of their neighbours when changed, alive after their maker is gone.
#include <QTest>

#include "shared/utils/record_slab.h"
#include "shared/utils/string_arena.h"

using namespace Qt::StringLiterals;

namespace {
// Counts living records. An implicit copy would lower the count without having raised it, so the
// test shares records by pointer and never copies one.
struct Counted {
    static inline int alive = 0;
    QString text;
    Counted() { ++alive; }
    ~Counted() { --alive; }
};
} // namespace

class TstArena : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesLikeQString_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ascii") << QByteArray("http://line.example:8080/a/b/12631.ts");
        QTest::newRow("cjk") << QByteArray("JP: \xe6\x9d\xb1\xe4\xba\xac (1080p)");
        QTest::newRow("emoji") << QByteArray("UHD \xf0\x9f\x8f\x8e\xef\xb8\x8f");
        // The literal is split because "b" is a hex digit and would otherwise be read as part of
        // the escape before it.
        QTest::newRow("invalid bytes") << QByteArray("a\xff\xfe"
                                                     "b\xc3");
        // Ends on a lead byte whose continuation is missing, so a decoder must not read past the
        // end.
        QTest::newRow("truncated sequence") << QByteArray("caf\xc3");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbfname");
        QTest::newRow("surrounding spaces") << QByteArray("  \t name \r");
        // U+00A0 counts as a space for QString::trimmed() but takes two bytes in UTF-8, so
        // trimming single ASCII bytes would leave it in place.
        QTest::newRow("no-break spaces") << QByteArray("\xc2\xa0name\xc2\xa0");
        QTest::newRow("long ascii") << QByteArray(3000, 'x');
        // The one multi-byte character comes after 2000 ASCII ones, so decoding has to change
        // course late in a long text.
        QTest::newRow("long utf8") << QByteArray(2000, 'y') + "\xc3\xa9";
    }
    void decodesLikeQString()
    {
        QFETCH(QByteArray, utf8);
        StringArena arena;
        // Strings made before and after the tested ones would expose a write outside their own
        // space.
        arena.fromUtf8("neighbour before");
        const QString plain = arena.fromUtf8(utf8);
        const QString trimmed = arena.fromUtf8Trimmed(utf8);
        arena.fromUtf8("neighbour after");
        QCOMPARE(plain, QString::fromUtf8(utf8));
        // QCOMPARE on the texts treats null and empty as equal, so nullness is compared
        // separately.
        QCOMPARE(plain.isNull(), QString::fromUtf8(utf8).isNull());
        QCOMPARE(trimmed, QString::fromUtf8(utf8).trimmed());
        for (const QString &s : {plain, trimmed}) {
            if (!s.isNull())
                QCOMPARE(s.utf16()[s.size()], u'\0');
        }
    }

    void numbersLikeQString_data()
    {
        QTest::addColumn<qint64>("n");
        // Covers zero, a negative number and the largest qint64, whose 19 digits need the most
        // room here.
        for (const qint64 n : {0LL, 7LL, 12631LL, 199999LL, -42LL, 9223372036854775807LL})
            QTest::addRow("%lld", static_cast<long long>(n)) << n;
    }
    void numbersLikeQString()
    {
        QFETCH(qint64, n);
        StringArena arena;
        QCOMPARE(arena.number(n), QString::number(n));
    }

    void changingOneLeavesTheOthers()
    {
        QStringList all;
        {
            // The arena ends with this scope, so all the edits and comparisons below run on
            // strings that have outlived it.
            StringArena arena;
            for (int i = 0; i < 20000; ++i) // several blocks
                all.append(arena.fromUtf8(QByteArray::number(i) + "-name"));
        }
        // Grow, shrink and overwrite every other string; its neighbours keep their text.
        for (int i = 0; i < all.size(); i += 2) {
            // Appending must move the string to storage of its own or it would run over the next
            // one; the replacement then edits the first character. Entry 12 goes from "12-name" to
            // "#2-name-appended...".
            all[i].append(u"-appended, long enough to run past the neighbour"_s);
            all[i].replace(0, 1, u"#"_s);
        }
        for (int i = 0; i < all.size(); ++i) {
            const QString base = QString::number(i) + u"-name"_s;
            if (i % 2)
                QCOMPARE(all[i], base);
            else
                QCOMPARE(all[i], u"#"_s + base.mid(1) + u"-appended, long enough to run past the neighbour"_s);
        }
        // The last string left in a block may grow in place without harm.
        QString last = all.takeLast();
        // Releases the other strings, leaving "19999-name" alone. Its index is odd, so it was not
        // edited above: 10 characters plus 5000 make the expected 5010.
        all.clear();
        last.append(QString(5000, u'z'));
        QCOMPARE(last.size(), QString::number(19999).size() + 5 + 5000);
    }

    void recordsOutliveTheSlabAndAreDestroyedOnce()
    {
        std::shared_ptr<Counted> kept;
        {
            std::vector<std::shared_ptr<Counted>> records;
            // Four records to a block: 0 to 3, 4 to 7, then 8 and 9. Declared after the vector,
            // the slab is destroyed first, while the vector still holds its records.
            RecordSlab<Counted, 4> slab;
            for (int i = 0; i < 10; ++i) {
                records.push_back(slab.make());
                records.back()->text = QString::number(i);
            }
            // Ten, not twelve: the two unused places in the third block hold no constructed
            // record.
            QCOMPARE(Counted::alive, 10);
            // Record 5 shares its block with 4, 6 and 7, which is why four records are still alive
            // after the scope and all go at once on reset().
            kept = records[5];
        }
        // The block of the record kept alive stays; the others are gone.
        QCOMPARE(Counted::alive, 4);
        QCOMPARE(kept->text, u"5"_s);
        kept.reset();
        QCOMPARE(Counted::alive, 0);
    }
};

QTEST_GUILESS_MAIN(TstArena)
#include "tst_arena.moc"
