// Time from choosing a language to the first frame that shows the settings
// screen in it (needs a display: run under xvfb-run).
//
//   bench_language_switch [--rounds N]
//
// Shows SettingScreen in a 1920x1080 window over an application root with a
// fresh store, then switches the language through LocalizationBloc (as the
// language panel's OK does) and waits for the window's next swapped frame in
// which the grid's titles are those of the new language. Prints one JSON
// object with the median and worst switch, in milliseconds.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QCoroTask>
#include <algorithm>
#include <clocale>
#include <cstdio>

#include "blocs/localization/localization_bloc.h"
#include "l10n/app_localizations.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"

using namespace Qt::StringLiterals;

namespace {

// Every visible text of the item tree, joined.
void collectTexts(QQuickItem *item, QStringList &out)
{
    if (!item->isVisible())
        return;
    const QVariant text = item->property("text");
    if (text.isValid() && item->inherits("QQuickText"))
        out << text.toString();
    for (QQuickItem *child : item->childItems())
        collectTexts(child, out);
}

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    int rounds = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--rounds")
            rounds = std::max(1, args[i + 1].toInt());
    }

    QTemporaryDir dir;
    AppServices services;
    services.storage().setStoragePath(dir.path());
    if (!QCoro::waitFor(services.storage().initCoreStorage()))
        return 1;
    MyApp root(services, u"en"_s);

    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vantoro.Settings\n"
                      "Window { width: 1920; height: 1080; visible: true; color: \"black\"\n"
                      "  SettingScreen { anchors.fill: parent } }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QElapsedTimer wait;
    wait.start();
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&swapped] { swapped = true; });
    while (!swapped && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    const QStringList codes = {u"he"_s, u"fr"_s, u"zh"_s, u"ar"_s, u"de"_s, u"en"_s};
    std::vector<double> times;
    QJsonArray switches;
    int visibleTexts = 0;
    for (int r = 0; r < rounds; ++r) {
        for (const QString &code : codes) {
            const QString expected =
                lookupAppLocalizations(AppLocale::fromLanguageCode(code)).table->text(u"parent_control"_s);
            bool shown = false;
            auto connection = QObject::connect(window, &QQuickWindow::afterAnimating, &app, [&] {
                QStringList texts;
                collectTexts(window->contentItem(), texts);
                visibleTexts = int(texts.size());
                shown = texts.contains(expected);
            });
            swapped = false;
            QElapsedTimer t;
            t.start();
            root.localization()->selectLanguage(code);
            // The frame drawn after the texts changed.
            while ((!shown || !swapped) && t.elapsed() < 5000) {
                if (!shown)
                    swapped = false;
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            }
            const double ms = t.nsecsElapsed() / 1e6;
            QObject::disconnect(connection);
            times.push_back(ms);
            if (r == 0)
                switches.append(QJsonObject{{u"to"_s, code}, {u"ms"_s, ms}, {u"shown"_s, shown}});
        }
    }
    std::sort(times.begin(), times.end());
    const QJsonObject out{{u"rounds"_s, rounds},
                          {u"visible_texts"_s, visibleTexts},
                          {u"first_round"_s, switches},
                          {u"median_ms"_s, times[times.size() / 2]},
                          {u"worst_ms"_s, times.back()}};
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Indented).constData());
    return 0;
}
