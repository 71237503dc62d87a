// Closing the application while a film plays keeps its resume point: a real
// process plays a film to 40 %, the window is asked to close and the exit
// question answered yes; started again, the film offers to resume at 40 %.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "dev_server.h"

using namespace Qt::StringLiterals;

class TestResumeOnExit : public QObject
{
    Q_OBJECT

    static QStringList run(const QStringList &args, int *code)
    {
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QStringLiteral(PLAYER_APP_PATH), args);
        if (!app.waitForFinished(180000)) {
            app.kill();
            app.waitForFinished();
        }
        *code = app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
        return QString::fromUtf8(app.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void resumePointSurvivesClosing()
    {
        DevServer server({u"--size"_s, u"300"_s});
        QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
        QVERIFY(server.prepareMedia());
        // A two-minute film: 40 % is past the first 10 s and far from the end.
        QVERIFY(server.setSwitches(QJsonObject{{u"film_seconds"_s, 120}}));

        QTemporaryDir dir;
        QFile env(dir.filePath(u".env"_s));
        QVERIFY(env.open(QIODevice::WriteOnly));
        env.write(u"API_URL=%1\nPORTAL_WEB_URL=%2\nTMDB_KEY=%3\nTMDB_API_URL=%4\nAPP_VERSION=1.0.0\n"_s
                      .arg(server.portalApiBase(), server.portalWebUrl(), QLatin1String(DevServer::TmdbKey),
                           server.tmdbApiBase())
                      .toUtf8());
        env.close();
        const QStringList common{dir.filePath(u"data"_s), env.fileName(), u"300000"_s};

        int code = -1;
        QStringList out = run(common + QStringList{u"play"_s}, &code);
        QCOMPARE(code, 0);
        QVERIFY2(out.contains(u"progress 0.00"_s), qPrintable(out.join(u'\n')));
        QVERIFY2(out.contains(u"closing"_s), qPrintable(out.join(u'\n')));

        out = run(common + QStringList{u"resume"_s}, &code);
        QCOMPARE(code, 0);
        QString progress, resume;
        for (const QString &line : out) {
            if (line.startsWith(u"progress "_s))
                progress = line.mid(9);
            else if (line.startsWith(u"resume "_s))
                resume = line.mid(7);
        }
        QVERIFY2(!progress.isEmpty() && !resume.isEmpty(), qPrintable(out.join(u'\n')));
        QVERIFY2(std::abs(progress.toDouble() - 0.40) <= 0.02, qPrintable(progress));
        // The question names 40 % of the film's length (about 00:48).
        const qint64 target = resume.section(u' ', 1).toLongLong();
        QVERIFY2(target >= 45 && target <= 51, qPrintable(resume));
    }
};

QTEST_GUILESS_MAIN(TestResumeOnExit)
#include "tst_resume_on_exit.moc"
