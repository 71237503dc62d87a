/*
 * Checks a text scrambler from both sides: texts assembled by hand go into customDecode, and
 * customEncode output is taken apart by position. A scrambled text is Base64 cut at k, with n
 * filler characters in the cut and two closing marker characters that carry k and n as positions
 * in an alphabet. Only the markers tell where the filler lies, so both sides need the same
 * alphabet and split offset. Slots ending in _data fill the rows that Qt Test feeds one by one to
 * the slot of the same name.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include "repositories/data_encode/data_encode_repository.h"

using namespace PortalScramble;

namespace {

const QString kAlphabet = Settings().alphabet;

// Takes raw bytes rather than a QString, so that a row can also wrap bytes that are not valid
// UTF-8.
QString b64(const QByteArray &utf8)
{
    return QString::fromLatin1(utf8.toBase64());
}

// A scrambled text put together by hand: split point k, filler, markers.
QString scramble(const QString &base64, int k, const QString &filler, int markerK = -1, int markerN = -1)
{
    // -1 derives the marker from the real k or filler; a value from 0 up replaces it, so a row can
    // claim a split or filler length the text does not have. Either index must lie inside the
    // alphabet, as QString::at requires.
    const int m1 = markerK >= 0 ? markerK : k + SPLIT_OFFSET;
    const int m2 = markerN >= 0 ? markerN : int(filler.size());
    // Base64 "eyJh" with k = 2 and filler "AbC" gives "eyAbCJh", followed by alphabet[2 +
    // SPLIT_OFFSET] and alphabet[3].
    return base64.left(k) + filler + base64.mid(k) + kAlphabet.at(m1) + kAlphabet.at(m2);
}

const QByteArray kRequest =
    "{\"app_device_id\":\"MDA6MUE6MkI6M0M6NEQ6NUU=\",\"app_type\":\"Windows\",\"version\":\"1.0.0\"}";

QString randomText(QRandomGenerator &rng)
{
    static const QString pool =
        QStringLiteral("abcXYZ019 \"\\/\n\t{}[]:,=+äöüßéñçø€£¥中文字日本語한국어Ωπ😀🎬📺\u0001\u007f");
    QString s;
    // The upper bound is exclusive, so this makes 0 to 39 picks; an emoji pick adds two UTF-16
    // units, so the text can be longer than 39 units.
    const int len = int(rng.bounded(0, 40));
    for (int i = 0; i < len; ++i) {
        // The index can land on either half of an emoji. A lone surrogate has no UTF-8 form, so
        // the text would come back changed and the round trip would fail for a reason outside the
        // scrambler.
        const int at = int(rng.bounded(int(pool.size())));
        // keep surrogate pairs whole
        if (pool.at(at).isLowSurrogate())
            s += pool.mid(at - 1, 2);
        else if (pool.at(at).isHighSurrogate())
            s += pool.mid(at, 2);
        else
            s += pool.at(at);
    }
    return s;
}

} // namespace

class TestDataEncode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultSettingsAreUsable()
    {
        QVERIFY(Settings().isValid());
        // With two equal characters a marker would no longer stand for one position: indexOf finds
        // just the first of them.
        Settings dup;
        dup.alphabet[1] = dup.alphabet[0];
        QVERIFY(!dup.isValid());
        Settings big;
        big.splitOffset = 19; // 43 + 19 is past the alphabet's end
        QVERIFY(!big.isValid());
    }

    void decode_data()
    {
        QTest::addColumn<QString>("scrambled");
        QTest::addColumn<QString>("expected"); // compact JSON of the value, "null", or "error"

        const QString b = b64(kRequest);
        const QString filler = QStringLiteral("AbCdEfGhIj");
        const QString request = QString::fromUtf8(QJsonDocument::fromJson(kRequest).toJson(QJsonDocument::Compact));
        QTest::newRow("no filler, marker 2 is the first character") << scramble(b, 2, {}) << request;
        QTest::newRow("smallest split, some filler") << scramble(b, 2, filler) << request;
        QTest::newRow("largest split, longest filler") << scramble(b, 43, QString(61, u'x')) << request;
        // Filler is cut out by position and length, so the "==" inside it must not end the Base64
        // early.
        QTest::newRow("filler holds Base64 padding-like text") << scramble(b, 20, QStringLiteral("QQ==")) << request;
        // The text has 12 characters and the markers claim k = 4 and n = 8, so nothing is left
        // after the filler. The remaining "WzEs" is "[1,", which is not JSON, yet the result is
        // null: an empty part on either side of the split means null, not an error.
        QTest::newRow("everything after the split is filler")
            << scramble(QStringLiteral("WzEsMiwzXQ=="), 4, {}, -1, 8) << "null";
        QTest::newRow("split point 0: first part empty") << scramble(b, 0, filler) << "null";
        QTest::newRow("scalar value") << scramble(b64("42"), 2, filler) << "42";
        QTest::newRow("array value") << scramble(b64("[1,\"ä\"]"), 3, {}) << "[1,\"ä\"]";
        QTest::newRow("non-ASCII object")
            << scramble(b64("{\"name\":\"Fußball 📺 中文\"}"), 7, filler) << "{\"name\":\"Fußball 📺 中文\"}";

        QTest::newRow("empty text") << QString() << "error";
        QTest::newRow("one character") << QStringLiteral("a") << "error";
        QTest::newRow("marker 1 not in the alphabet") << (b + u'!' + kAlphabet.at(0)) << "error";
        QTest::newRow("marker 2 not in the alphabet") << (b + kAlphabet.at(20) + u'=') << "error";
        // This marker stands for a split point of -1.
        QTest::newRow("marker 1 below the offset") << scramble(b, 2, {}, SPLIT_OFFSET - 1) << "error";
        QTest::newRow("split point past the end")
            << (QStringLiteral("eyJh") + kAlphabet.at(10 + SPLIT_OFFSET) + kAlphabet.at(0)) << "error";
        // Here the Base64 has 12 characters and 4 + 20 runs beyond them, which is an error, while
        // the row above that ends exactly at 12 gives null.
        QTest::newRow("filler past the end") << scramble(b64("[1,2,3]"), 4, {}, -1, 20) << "error";
        QTest::newRow("not Base64") << scramble(QStringLiteral("ey!!Jh*=="), 2, filler) << "error";
        QTest::newRow("not UTF-8") << scramble(b64("\"\xff\xfe\x80\""), 2, {}) << "error";
        QTest::newRow("not JSON") << scramble(b64("{\"a\":"), 2, filler) << "error";
        // Put between brackets, this text would read [1],[2], so a decoder that wraps a value to
        // parse it still has to notice the second array.
        QTest::newRow("two JSON values") << scramble(b64("1],[2"), 2, filler) << "error";
        // Both parts around the split are non-empty here, so the null rule does not apply and the
        // blank text counts as broken JSON.
        QTest::newRow("empty JSON text after filler removal") << scramble(b64("   "), 2, {}) << "error";
    }

    void decode()
    {
        QFETCH(QString, scrambled);
        QFETCH(QString, expected);
        const DataEncodeRepository repository;
        QString error;
        const auto value = repository.customDecode(scrambled, &error);
        if (expected == u"error") {
            QVERIFY2(!value, qPrintable(scrambled));
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY2(value, qPrintable(error));
        if (expected == u"null") {
            QVERIFY(value->isNull());
            return;
        }
        // The brackets let scalar rows go through the same parser call as objects and arrays: 42
        // is read as [42] and taken out again.
        const QJsonValue want = QJsonDocument::fromJson("[" + expected.toUtf8() + "]").array().at(0);
        QCOMPARE(*value, want);
    }

    void encodeShape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("request object") << QString::fromUtf8(kRequest);
        QTest::newRow("non-ASCII") << QStringLiteral(
            "{\"playlist_name\":\"Спорт 📺 日本語\",\"playlist_url\":\"http://x/ä\"}");
        QTest::newRow("short object") << QStringLiteral("{}");
        QTest::newRow("one character") << QStringLiteral("1");
    }

    void encodeShape()
    {
        QFETCH(QString, text);
        DataEncodeRepository repository;
        const QString b = b64(text.toUtf8());
        QSet<int> splits, fillers;
        // The count checks at the end need each possible value to turn up. If 62 filler lengths
        // are equally likely, the chance that a given one is missed in 3000 draws is (61/62)^3000,
        // far below one in a billion billion.
        for (int i = 0; i < 3000; ++i) {
            const QString s = repository.customEncode(text);
            // The markers are read from the end because the filler length is not known yet. A
            // character outside the alphabet gives index -1, which the range checks below reject.
            const int k = int(kAlphabet.indexOf(s.at(s.size() - 2))) - SPLIT_OFFSET;
            const int n = int(kAlphabet.indexOf(s.at(s.size() - 1)));
            QVERIFY(k >= 1 && k <= MAX_SPLIT && k < b.size());
            if (b.size() > MIN_SPLIT)
                QVERIFY(k >= MIN_SPLIT);
            QVERIFY(n >= 0 && n <= MAX_FILLER);
            QCOMPARE(s.size(), b.size() + n + 2);
            QCOMPARE(s.left(k), b.left(k));
            QCOMPARE(s.mid(k + n, s.size() - 2 - k - n), b.mid(k));
            for (QChar c : QStringView(s).mid(k, n))
                QVERIFY(kAlphabet.contains(c));
            if (n == 0)
                QCOMPARE(s.at(s.size() - 1), kAlphabet.at(0));
            splits.insert(k);
            fillers.insert(n);
        }
        // Both draws cover their whole ranges.
        QCOMPARE(fillers.size(), MAX_FILLER + 1);
        // Short texts narrow the range, since both parts must keep at least one character: "1" is
        // "MQ==" in Base64, so neither limit can exceed 3.
        QCOMPARE(splits.size(), qMin(MAX_SPLIT, int(b.size()) - 1) - qMin(MIN_SPLIT, int(b.size()) - 1) + 1);
    }

    void encodeTwiceDiffersDecodesSame()
    {
        DataEncodeRepository repository;
        const QString a = repository.customEncode(QString::fromUtf8(kRequest));
        const QString b = repository.customEncode(QString::fromUtf8(kRequest));
        QVERIFY(a != b);
        QCOMPARE(repository.customDecode(a), repository.customDecode(b));
        QCOMPARE(repository.customDecode(a)->toObject(), QJsonDocument::fromJson(kRequest).object());
    }

    void emptyTextDecodesToNull()
    {
        DataEncodeRepository repository;
        const auto value = repository.customDecode(repository.customEncode(QString()));
        // The optional must hold a value and that value must be JSON null; an empty optional would
        // mean a decoding error.
        QVERIFY(value && value->isNull());
    }

    void randomString_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("zero") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("longest filler") << 61;
        QTest::newRow("long") << 5000;
    }

    void randomString()
    {
        QFETCH(int, count);
        const DataEncodeRepository repository;
        const QString s = repository.randomString(count);
        QCOMPARE(s.size(), count);
        for (QChar c : s)
            QVERIFY(kAlphabet.contains(c));
        // Shorter strings are left out because they can repeat by chance, and two empty ones are
        // equal.
        if (count >= 61)
            QVERIFY(s != repository.randomString(count)); // fresh generator, not a repeated seed
        if (count == 5000)
            QCOMPARE(QSet<QChar>(s.begin(), s.end()).size(), ALPHABET_SIZE);
    }

    void otherSettingsAgreeOnlyWithThemselves()
    {
        Settings other;
        // Reversing a 62-character alphabet moves index i to 61 - i. A filler length n is then
        // read as 61 - n, which is never n because 61 is odd, so the default settings cut out the
        // wrong number of characters.
        std::reverse(other.alphabet.begin(), other.alphabet.end());
        other.splitOffset = 3;
        QVERIFY(other.isValid());
        DataEncodeRepository ours, theirs(other);
        const QString s = theirs.customEncode(QString::fromUtf8(kRequest));
        QCOMPARE(theirs.customDecode(s)->toObject(), QJsonDocument::fromJson(kRequest).object());
        // Wrong settings may give an error or some other value; both pass, as long as the original
        // request does not come out.
        const auto mixed = ours.customDecode(s);
        QVERIFY(!mixed || mixed->toObject() != QJsonDocument::fromJson(kRequest).object());
    }

    void roundTripRandomRequests()
    {
        DataEncodeRepository client, portal;
        // The fixed seed repeats the same requests on each run, so a failing one can be found
        // again, while split and filler still come from the encoder.
        QRandomGenerator rng(20240611);
        static const QStringList keys{"app_device_id", "app_type",     "version",       "mac_address",   "playlist_id",
                                      "playlist_name", "playlist_url", "playlist_type", "parent_control"};
        for (int i = 0; i < 10000; ++i) {
            QJsonObject request;
            const int fields = int(rng.bounded(0, 9));
            for (int f = 0; f < fields; ++f) {
                // About one key in four is random text, possibly empty. A repeated key replaces
                // the earlier entry, so the object can end up with fewer fields than were drawn.
                const QString key = rng.bounded(4) == 0 ? randomText(rng) : keys.at(int(rng.bounded(int(keys.size()))));
                request.insert(key, randomText(rng));
            }
            const QString json = QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
            const QString scrambled = client.customEncode(json);
            QString error;
            const auto back = portal.customDecode(scrambled, &error);
            QVERIFY2(back, qPrintable(json + QStringLiteral(" -> ") + error));
            QVERIFY2(back->isObject() && back->toObject() == request, qPrintable(json));
        }
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the moc output has to be included below, after
// the class it refers to.
QTEST_GUILESS_MAIN(TestDataEncode)
#include "tst_data_encode.moc"
