// Locale lookup, Brazilian fallback and switching the language at run time.
#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

// Checks how locale names are parsed and matched to string tables, then how the running
// application changes language. Each slot ending in _data supplies rows for the slot of the same
// name without that ending, which runs once per row. The row-driven cases build locale values and
// ask for a table directly. The later ones drive the process-wide AppLocalizations instance and
// compare what its text, qtTrId and QML bindings return.
class TstAppLocalizations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row. The singleton outlives
    // each case, so without the reset the language one case leaves behind would leak into the
    // next. Asking for the language already in use also returns true, so repeated resets pass.
    void init() { QVERIFY(AppLocalizations::instance()->setLanguage(u"en"_s)); }

    void canonicalization_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("canonical");
        QTest::newRow("iw") << u"iw"_s << u"he"_s;
        QTest::newRow("in") << u"in"_s << u"id"_s;
        QTest::newRow("ji") << u"ji"_s << u"yi"_s;
        QTest::newRow("jw") << u"jw"_s << u"jv"_s;
        QTest::newRow("mo") << u"mo"_s << u"ro"_s;
        QTest::newRow("BU") << u"my_BU"_s << u"my_MM"_s;
        QTest::newRow("DD") << u"de_DD"_s << u"de_DE"_s;
        QTest::newRow("FX") << u"fr_FX"_s << u"fr_FR"_s;
        QTest::newRow("TP") << u"pt_TP"_s << u"pt_TL"_s;
        QTest::newRow("YD") << u"ar_YD"_s << u"ar_YE"_s;
        QTest::newRow("ZR") << u"fr_ZR"_s << u"fr_CD"_s;
        // Language and region are replaced independently: iw becomes he and DD becomes DE in the
        // same pass.
        QTest::newRow("both") << u"iw_DD"_s << u"he_DE"_s;
        QTest::newRow("current kept") << u"pt_BR"_s << u"pt_BR"_s;
        // Parsing accepts a dash as separator and any letter case, giving iw_IL in normal form;
        // the old language code is then replaced, which yields he_IL.
        QTest::newRow("dash and case") << u"IW-il"_s << u"he_IL"_s;
    }

    void canonicalization()
    {
        QFETCH(QString, locale);
        QFETCH(QString, canonical);
        QCOMPARE(AppLocale::fromString(locale).canonicalized().toString(), canonical);
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("table"); // empty: no table
        QTest::newRow("en") << u"en"_s << true << u"en"_s;
        QTest::newRow("en_US") << u"en_US"_s << true << u"en"_s;
        QTest::newRow("iw is Hebrew") << u"iw"_s << true << u"he"_s;
        QTest::newRow("in is Indonesian") << u"in_ID"_s << true << u"id"_s;
        QTest::newRow("pt_BR") << u"pt_BR"_s << true << u"pt_BR"_s;
        QTest::newRow("pt_PT") << u"pt_PT"_s << true << u"pt"_s;
        QTest::newRow("pt alone") << u"pt"_s << true << u"pt"_s;
        // A region without a table of its own falls back to the language, so pt_AO gets pt, while
        // pt_BR above gets its own table.
        QTest::newRow("pt_AO") << u"pt_AO"_s << true << u"pt"_s;
        QTest::newRow("zh_TW") << u"zh_TW"_s << true << u"zh"_s;
        QTest::newRow("sr_RS") << u"sr_RS"_s << true << u"sr"_s;
        QTest::newRow("ji is Yiddish") << u"ji"_s << false << QString();
        QTest::newRow("mo is Romanian") << u"mo"_s << false << QString();
        QTest::newRow("ja") << u"ja_JP"_s << false << QString();
        QTest::newRow("empty") << QString() << false << QString();
    }

    void lookup()
    {
        QFETCH(QString, locale);
        QFETCH(bool, supported);
        QFETCH(QString, table);
        const AppLocale parsed = AppLocale::fromString(locale);
        QCOMPARE(isSupportedAppLocale(parsed), supported);
        QCOMPARE(AppLocalizations::isSupported(locale), supported);
        const AppLocalizationLookup found = lookupAppLocalizations(parsed);
        // A failed lookup reports the locale as it was asked for, not its canonical form: the ji
        // row expects "ji" in the message although it canonicalizes to yi.
        if (table.isEmpty()) {
            QVERIFY(!found.table);
            QVERIFY2(found.error.startsWith(
                         u"AppLocalizations.delegate failed to load unsupported locale \"%1\". "_s.arg(locale)),
                     qPrintable(found.error));
        } else {
            // QVERIFY leaves the function on failure, so the table is not dereferenced below when
            // it is null.
            QVERIFY(found.table);
            QVERIFY(found.error.isEmpty());
            QCOMPARE(found.table->localeName(), table);
        }
    }

    void storedCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("locale");
        QTest::newRow("pt_br") << u"pt_br"_s << u"pt_BR"_s;
        QTest::newRow("pt_BR") << u"pt_BR"_s << u"pt_BR"_s;
        // A bare pt gains the region PT, unlike fr, which stays without one.
        QTest::newRow("pt") << u"pt"_s << u"pt_PT"_s;
        QTest::newRow("fr") << u"fr"_s << u"fr"_s;
        QTest::newRow("upper") << u"DE"_s << u"de"_s;
    }

    void storedCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, locale);
        QCOMPARE(AppLocale::fromLanguageCode(code).toString(), locale);
    }

    // Brazilian Portuguese shows its own text where it has one and the
    // Portuguese text for every other key.
    void brazilianFallsBackToPortuguese()
    {
        // This translator is loaded but not installed, and holds the Brazilian file alone. An
        // empty answer from it therefore means the key has no Brazilian text and must be
        // inherited.
        QTranslator brOnly;
        QVERIFY(brOnly.load(u":/i18n/vantoro_pt_BR.qm"_s));
        const auto pt = lookupAppLocalizations(AppLocale{u"pt"_s, u"PT"_s}).table;
        const auto br = lookupAppLocalizations(AppLocale{u"pt"_s, u"BR"_s}).table;
        QVERIFY(pt && br);
        int own = 0;
        int inherited = 0;
        for (const QString &key : AppLocalizationTable::keys()) {
            const QString override = brOnly.translate(nullptr, key.toLatin1().constData());
            if (override.isEmpty()) {
                QCOMPARE(br->text(key), pt->text(key));
                ++inherited;
            } else {
                QCOMPARE(br->text(key), override);
                ++own;
            }
        }
        // Both counts must be positive, or one branch of the loop would have passed without
        // checking a single key.
        QVERIFY(own > 0 && inherited > 0);
        // Inherited texts count as present, so the fallback leaves no key missing.
        QCOMPARE(br->missingKeys(), QStringList());
    }

    void setLanguage()
    {
        AppLocalizations *l10n = AppLocalizations::instance();
        // The spy starts after init has set English, so it counts only the changes made in this
        // case.
        QSignalSpy changed(l10n, &AppLocalizations::languageChanged);
        const QString englishCancel = l10n->text(u"cancel"_s);
        QCOMPARE(englishCancel, u"Cancel"_s);

        QVERIFY(l10n->setLanguage(u"fr"_s));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(l10n->localeName(), u"fr"_s);
        QCOMPARE(l10n->language(), u"fr"_s);
        QCOMPARE(l10n->text(u"cancel"_s), u"Annuler"_s);
        // qtTrId asks the translators installed in the application, a different route from the
        // table read above, so both must have switched.
        QCOMPARE(qtTrId("cancel"), u"Annuler"_s);
        QCOMPARE(l10n->texts()->value(u"cancel"_s).toString(), u"Annuler"_s);

        // The same language again changes nothing; an unknown one is refused.
        QVERIFY(l10n->setLanguage(u"FR"_s));
        QVERIFY(!l10n->setLanguage(u"xx"_s));
        QVERIFY(!l10n->setLanguage(QString()));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(l10n->localeName(), u"fr"_s);

        // Brazilian on top of Portuguese, also for qtTrId.
        QVERIFY(l10n->setLanguage(u"pt_BR"_s));
        // The language code is reported in lower case, while the locale name keeps the upper-case
        // region.
        QCOMPARE(l10n->language(), u"pt_br"_s);
        QCOMPARE(l10n->localeName(), u"pt_BR"_s);
        const auto pt = lookupAppLocalizations(AppLocale{u"pt"_s, u"PT"_s}).table;
        for (const QString &key : AppLocalizationTable::keys())
            QCOMPARE(qtTrId(key.toLatin1().constData()), l10n->text(key));
        QCOMPARE(l10n->text(u"play"_s), pt->text(u"play"_s));

        // Leaving Brazilian must also take its texts away from qtTrId, or the old ones would still
        // answer here.
        QVERIFY(l10n->setLanguage(u"en"_s));
        QCOMPARE(qtTrId("cancel"), englishCancel);
        // An unknown key gives an empty string, whereas qtTrId would return the id itself.
        QCOMPARE(l10n->text(u"no_such_key"_s), QString());
    }

    // Bindings that read the table through the singleton follow a change of
    // language without being rebuilt.
    void qmlBindingsFollowLanguage()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The viaText binding reads revision first and discards it through the comma operator.
        // That read is what makes the binding run again, since a call to a C++ method alone
        // registers no dependency.
        component.setData(R"(
            import QtQml
            import Vantoro
            QtObject {
                property string viaTexts: AppLocalizations.texts.subtitel_color
                property string viaTrId: qsTrId("subtitel_color")
                property string viaText: AppLocalizations.revision, AppLocalizations.text("subtitel_color")
                property string locale: AppLocalizations.localeName
                function tryWrite() { AppLocalizations.texts.subtitel_color = "hacked" }
            })",
                          QUrl());
        // The object is declared after the engine, so it is destroyed first. A null result means
        // the QML did not compile or load, and the next check prints why.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("viaTexts").toString(), u"Subtitle Color"_s);
        QCOMPARE(object->property("viaTrId").toString(), u"Subtitle Color"_s);

        QVERIFY(AppLocalizations::instance()->setLanguage(u"de"_s));
        const QString german = AppLocalizations::instance()->text(u"subtitel_color"_s);
        // If the German text equalled the English one, stale bindings would pass the comparisons
        // that follow.
        QVERIFY(german != u"Subtitle Color"_s);
        QCOMPARE(object->property("viaTexts").toString(), german);
        QCOMPARE(object->property("viaTrId").toString(), german);
        QCOMPARE(object->property("viaText").toString(), german);
        QCOMPARE(object->property("locale").toString(), u"de"_s);

        // The write is judged by its effect: afterwards both the table and the binding must still
        // give the German text.
        QMetaObject::invokeMethod(object.get(), "tryWrite");
        QCOMPARE(AppLocalizations::instance()->text(u"subtitel_color"_s), german);
        QCOMPARE(object->property("viaTexts").toString(), german);
    }
};

// The macro creates the application object before the tests run; installed translators, and so
// qtTrId, depend on it.
QTEST_MAIN(TstAppLocalizations)
#include "tst_app_localizations.moc"
