/*
 * Defines the log categories, which by default pass warnings and worse, and masks accounts in
 * text. The text overload finds the addresses and rewrites each through maskAddress, leaving the
 * words between them unchanged. The QUrl overload turns its address into text and takes the same
 * path.
 */
#include "logging.h"

#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcStartup, "vantoro.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(lcBloc, "vantoro.bloc", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHttp, "vantoro.http", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWindow, "vantoro.window", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProvider, "vantoro.provider", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPortal, "vantoro.portal", QtWarningMsg)

namespace {
QString maskAddress(QString a)
{
    static const QRegularExpression userInfo(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://)[^/?#@]*@"));
    static const QRegularExpression query(QStringLiteral("([?&;](?:username|password)=)[^&#;]*"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The lookahead demands a further segment, so /live/u/p/7.ts is masked here, while /live/u/7
    // falls to idPath.
    static const QRegularExpression kindPath(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://[^/?#]*/(?:live|movie|series|timeshift)/)[^/?#]+/[^/?#]+(?=/)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression idPath(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://[^/?#]*/)[^/?#]+/[^/?#]+(/[0-9]+(?:\\.ts|\\.m3u8)?(?:[?#]|$))"));
    a.replace(userInfo, QStringLiteral("\\1***:***@"));
    a.replace(query, QStringLiteral("\\1***"));
    if (kindPath.match(a).hasMatch())
        a.replace(kindPath, QStringLiteral("\\1***/***"));
    else
        a.replace(idPath, QStringLiteral("\\1***/***\\2"));
    return a;
}
} // namespace

QString maskAccounts(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://[^\\s\"'<>]+"));
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(at, m.capturedStart() - at);
        out += maskAddress(m.captured());
        at = m.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return out;
}

QString maskAccounts(const QUrl &address)
{
    // Encoded, a space inside the address cannot end the match early.
    return maskAccounts(address.toString(QUrl::FullyEncoded));
}
