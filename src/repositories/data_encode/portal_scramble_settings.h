#pragma once

// Settings of the portal message scrambling, shared by the application's portal
// client and the development server's portal. Both sides must use the same
// values, so they live here once. Plain QtCore, header only: the development
// server includes this file without linking the application library.

#include <QString>

namespace PortalScramble {

// Every lower-case letter, upper-case letter and digit exactly once; a
// character's position in this text is its value.
inline constexpr char16_t ALPHABET[] = u"4CrspLkFOc5zQyeGiIEBKYN8gHnPD3Jaum7UlfV1wAdh9tRSob62WTxjZqvX0M";
inline constexpr int ALPHABET_SIZE = 62;

// The number of Base64 characters kept before the filler: MIN_SPLIT to MAX_SPLIT.
inline constexpr int MIN_SPLIT = 2;
inline constexpr int MAX_SPLIT = 43;
// The filler is 0 to MAX_FILLER characters long.
inline constexpr int MAX_FILLER = ALPHABET_SIZE - 1;

// Added to the split point before it is written as the first marker; the
// largest split point plus the offset must still fall inside the alphabet.
inline constexpr int SPLIT_OFFSET = 11;

static_assert(sizeof(ALPHABET) / sizeof(ALPHABET[0]) == ALPHABET_SIZE + 1);
static_assert(MAX_SPLIT + SPLIT_OFFSET <= ALPHABET_SIZE - 1);

struct Settings {
    QString alphabet = QString::fromUtf16(ALPHABET, ALPHABET_SIZE);
    int splitOffset = SPLIT_OFFSET;

    // True when the alphabet holds each letter and digit exactly once and the
    // offset keeps every split point inside the alphabet.
    [[nodiscard]] bool isValid() const
    {
        if (alphabet.size() != ALPHABET_SIZE || splitOffset < 0 || MAX_SPLIT + splitOffset > ALPHABET_SIZE - 1)
            return false;
        bool seen[128] = {};
        for (QChar c : alphabet) {
            const char16_t u = c.unicode();
            const bool alnum = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
            if (!alnum || seen[u])
                return false;
            seen[u] = true;
        }
        return true;
    }
};

} // namespace PortalScramble
