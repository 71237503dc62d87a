#include "data_encode_repository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

using namespace PortalScramble;

DataEncodeRepository::DataEncodeRepository(Settings settings)
    : m_settings(std::move(settings)), m_random(QRandomGenerator::global()->generate())
{
    Q_ASSERT(m_settings.isValid());
}

QString DataEncodeRepository::randomString(int count) const
{
    // A fresh generator per call, seeded from the system source so that two
    // calls in the same instant still differ.
    QRandomGenerator random(QRandomGenerator::global()->generate());
    QString out;
    out.reserve(qMax(count, 0));
    for (int i = 0; i < count; ++i)
        out.append(m_settings.alphabet.at(int(random.bounded(quint32(ALPHABET_SIZE)))));
    return out;
}

QString DataEncodeRepository::customEncode(const QString &text)
{
    const QString b = QString::fromLatin1(text.toUtf8().toBase64());

    // Split point 2..43; for a short Base64 text at most its length - 1, so
    // both parts stay non-empty (the empty text cannot be, and decodes to null).
    const int maxSplit = qMin(MAX_SPLIT, int(b.size()) - 1);
    int k = 0;
    if (maxSplit >= MIN_SPLIT)
        k = MIN_SPLIT + int(m_random.bounded(quint32(maxSplit - MIN_SPLIT + 1)));
    else if (maxSplit > 0)
        k = maxSplit;
    const int n = int(m_random.bounded(quint32(MAX_FILLER + 1)));

    QString out;
    out.reserve(b.size() + n + 2);
    out.append(QStringView(b).left(k));
    out.append(randomString(n));
    out.append(QStringView(b).mid(k));
    out.append(m_settings.alphabet.at(k + m_settings.splitOffset));
    out.append(m_settings.alphabet.at(n));
    return out;
}

std::optional<QJsonValue> DataEncodeRepository::customDecode(const QString &s, QString *error) const
{
    const auto fail = [error](const QString &why) -> std::optional<QJsonValue> {
        if (error)
            *error = why;
        return std::nullopt;
    };

    const qsizetype L = s.size();
    if (L < 2)
        return fail(QStringLiteral("scrambled text is too short"));
    const qsizetype marker1 = m_settings.alphabet.indexOf(s.at(L - 2));
    const qsizetype n = m_settings.alphabet.indexOf(s.at(L - 1));
    if (marker1 < 0 || n < 0)
        return fail(QStringLiteral("markers are not alphabet characters"));
    const qsizetype k = marker1 - m_settings.splitOffset;
    const qsizetype bodySize = L - 2;
    if (k < 0 || k > bodySize || k + n > bodySize)
        return fail(QStringLiteral("markers point past the end of the text"));

    const QStringView body = QStringView(s).left(bodySize);
    const QStringView first = body.left(k);
    const QStringView second = body.mid(k + n);
    if (first.isEmpty() || second.isEmpty())
        return QJsonValue(QJsonValue::Null);

    const QByteArray base64 = first.toUtf8() + second.toUtf8();
    const auto decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return fail(QStringLiteral("the text is not Base64"));

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(decoded.decoded);
    Q_UNUSED(text)
    if (utf8.hasError())
        return fail(QStringLiteral("the text is not UTF-8"));

    // QJsonDocument only takes an object or an array at the top, so the value
    // is read as the single element of an array.
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson("[" + decoded.decoded + "]", &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return fail(QStringLiteral("the text is not JSON"));
    return doc.array().at(0);
}
