#pragma once

#include <QJsonValue>
#include <QRandomGenerator>
#include <QString>
#include <optional>

#include "repositories/data_encode/portal_scramble_settings.h"
#include "shared/utils/vantoro_export.h"

// Scrambles the messages exchanged with the playlist portal: the Base64 form of
// a JSON text with a run of random filler characters inserted after a random
// split point, followed by two markers (split point plus offset, filler length)
// written as alphabet characters. This hides a message from casual reading; it
// uses no key and gives no secrecy.
class VANTORO_EXPORT DataEncodeRepository
{
public:
    explicit DataEncodeRepository(PortalScramble::Settings settings = {});

    [[nodiscard]] const PortalScramble::Settings &settings() const { return m_settings; }

    // Scrambles the JSON text of a request object. Texts whose Base64 form is
    // shorter than the largest split point get a split point that still leaves
    // characters on both sides, so every non-empty text can be unscrambled.
    [[nodiscard]] QString customEncode(const QString &text);

    // Unscrambles `scrambled` into the JSON value it carries. A null value when
    // the part before or after the filler is empty; std::nullopt (and a reason
    // in `error`) when the markers are not alphabet characters, point past the
    // end, or the Base64, UTF-8 or JSON does not decode.
    [[nodiscard]] std::optional<QJsonValue> customDecode(const QString &scrambled, QString *error = nullptr) const;

    // `count` characters drawn uniformly from the scramble alphabet, by a
    // generator made for this call.
    [[nodiscard]] QString randomString(int count) const;

private:
    PortalScramble::Settings m_settings;
    QRandomGenerator m_random;
};
