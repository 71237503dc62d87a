// Walks every string table: the Linguist source files that translators edit and
// the compiled tables the application reads.
#include "l10n/app_localizations.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

struct TsMessage {
    QString id;
    QString source;
    QString translation;
    QString translationType;
};

struct TsFile {
    QString language;
    QStringList contexts;
    QList<TsMessage> messages;
    QString error;
};

QString tsPath(const QString &code)
{
    return QStringLiteral(VANTORO_SOURCE_DIR "/l10n/vantoro_%1.ts").arg(code);
}

TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    TsMessage current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(u"language"_s).toString();
        } else if (name == u"name") {
            ts.contexts.append(xml.readElementText());
        } else if (name == u"message") {
            current = {xml.attributes().value(u"id"_s).toString(), {}, {}, {}};
        } else if (name == u"source") {
            current.source = xml.readElementText();
        } else if (name == u"translation") {
            current.translationType = xml.attributes().value(u"type"_s).toString();
            current.translation = xml.readElementText();
            ts.messages.append(current);
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

// Keys whose English text every table keeps.
const QSet<QString> &englishKept()
{
    static const QSet<QString> keys{
        u"clear_history"_s, u"hide_movie_category"_s, u"live"_s, u"m3u_is_required"_s, u"sorting"_s, u"watch_now"_s};
    return keys;
}

// Texts that may legitimately read as in English: abbreviations used as they
// are everywhere, and per language the words that language shares with English.
QSet<QString> sameAsEnglishAllowed(const QString &code)
{
    QSet<QString> keys{u"ok"_s, u"epg"_s};
    static const QHash<QString, QStringList> perLanguage{
        {u"fr"_s, {u"version"_s}},
        {u"de"_s, {u"version"_s, u"trailer"_s}},
        {u"es"_s, {u"no"_s, u"series"_s}},
        {u"it"_s, {u"no"_s, u"trailer"_s, u"account"_s, u"password"_s}},
        {u"pt"_s, {u"trailer"_s}},
        {u"pt_BR"_s, {u"trailer"_s}},
        {u"nl"_s, {u"trailer"_s, u"auto"_s, u"series"_s, u"account"_s, u"cast"_s}},
        {u"da"_s, {u"trailer"_s, u"version"_s, u"auto"_s}},
        {u"sv"_s, {u"trailer"_s, u"version"_s, u"auto"_s}},
        {u"id"_s, {u"trailer"_s, u"auto"_s}},
        {u"sq"_s, {u"trailer"_s}},
        {u"sk"_s, {u"trailer"_s}},
    };
    for (const QString &key : perLanguage.value(code))
        keys.insert(key);
    return keys;
}

} // namespace

class TstStringTables : public QObject
{
    Q_OBJECT

private:
    QHash<QString, QString> m_english; // key -> English text from the English source file

private Q_SLOTS:
    void initTestCase()
    {
        const TsFile en = readTs(tsPath(u"en"_s));
        QVERIFY2(en.error.isEmpty(), qPrintable(en.error));
        for (const TsMessage &m : en.messages)
            m_english.insert(m.id, m.source);
        QCOMPARE(m_english.size(), AppLocalizationTable::keys().size());
    }

    void tables_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString &code : AppLocalizations::supportedLanguageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    // The source file: right language, one context, the keys of the table in
    // table order (Brazilian Portuguese: an ordered subset), English sources
    // as in the English table, finished non-empty translations.
    void tables()
    {
        QFETCH(QString, code);
        if (!QFile::exists(tsPath(code)))
            QSKIP("string table not written yet");

        const TsFile ts = readTs(tsPath(code));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.language, code);
        QCOMPARE(ts.contexts, QStringList{u"Vantoro"_s});

        QStringList ids;
        for (const TsMessage &m : ts.messages) {
            ids.append(m.id);
            QVERIFY2(m_english.contains(m.id), qPrintable(u"unknown key "_s + m.id));
            QCOMPARE(m.source, m_english.value(m.id));
            QVERIFY2(m.translationType.isEmpty(), qPrintable(m.id + u" is marked "_s + m.translationType));
            QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(m.id + u" is empty"_s));
            QVERIFY2(m.translation == m.translation.trimmed(), qPrintable(m.id + u" has surrounding blanks"_s));
        }
        if (code == u"pt_BR") {
            QStringList ordered = AppLocalizationTable::keys();
            ordered.removeIf([&](const QString &k) { return !ids.contains(k); });
            QCOMPARE(ids, ordered);
        } else {
            QCOMPARE(ids, AppLocalizationTable::keys());
        }

        // The compiled table is embedded and holds every message of the file.
        QTranslator compiled;
        QVERIFY2(compiled.load(u":/i18n/vantoro_"_s + code + u".qm"_s),
                 "the .qm is not embedded; re-run cmake so the new file is picked up");
        for (const TsMessage &m : ts.messages)
            QCOMPARE(compiled.translate(nullptr, m.id.toLatin1().constData()), m.translation);
    }

    void texts_data() { tables_data(); }

    // The table the application reads: every key present and not empty, and
    // translated (different from English) unless the text is kept in English.
    void texts()
    {
        QFETCH(QString, code);
        if (!QFile::exists(tsPath(code)))
            QSKIP("string table not written yet");

        const AppLocalizationLookup found = lookupAppLocalizations(AppLocale::fromLanguageCode(code));
        QVERIFY(found.table);
        QCOMPARE(found.table->localeName(), code);
        QCOMPARE(found.table->missingKeys(), QStringList());

        const QSet<QString> allowed = sameAsEnglishAllowed(code);
        for (const QString &key : AppLocalizationTable::keys()) {
            const QString text = found.table->text(key);
            const QString english = m_english.value(key);
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(key));
            if (englishKept().contains(key)) {
                QCOMPARE(text, english);
            } else if (code != u"en" && !allowed.contains(key)) {
                QVERIFY2(text != english, qPrintable(u"%1: \"%2\" is still English"_s.arg(key, text)));
            }
        }
        if (code == u"en") {
            for (const QString &key : AppLocalizationTable::keys())
                QCOMPARE(found.table->text(key), m_english.value(key));
        }
    }

    // A Brazilian override that repeats the Portuguese text is dead weight and
    // usually a copy-and-paste slip.
    void brazilianOverridesDiffer()
    {
        if (!QFile::exists(tsPath(u"pt_BR"_s)) || !QFile::exists(tsPath(u"pt"_s)))
            QSKIP("Portuguese tables not written yet");
        const TsFile br = readTs(tsPath(u"pt_BR"_s));
        const auto pt = lookupAppLocalizations(AppLocale::fromLanguageCode(u"pt"_s));
        QVERIFY(!br.messages.isEmpty());
        for (const TsMessage &m : br.messages)
            QVERIFY2(m.translation != pt.table->text(m.id), qPrintable(m.id));
    }
};

QTEST_GUILESS_MAIN(TstStringTables)
#include "tst_string_tables.moc"
