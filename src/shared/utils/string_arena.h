#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include "shared/utils/vantoro_export.h"

// Builds many small, long-lived QStrings in shared blocks instead of one heap
// block each: every string is an ordinary implicitly shared QString that
// points into a block and holds a reference on it, so a block is freed with
// the last string in it, and changing a string detaches it as usual. Each
// string is sized exactly (a heap QString decoded from UTF-8 keeps room for
// one character per byte) and ends in the terminating zero QString promises.
// Saves the allocator's per-block cost on catalogues of 100,000s of records.
class VANTORO_EXPORT StringArena
{
public:
    StringArena() = default;
    StringArena(const StringArena &) = delete;
    StringArena &operator=(const StringArena &) = delete;

    // The UTF-8 text decoded exactly as QString::fromUtf8 decodes it.
    QString fromUtf8(QByteArrayView utf8);
    // Same, then trimmed of white space like QString::trimmed.
    QString fromUtf8Trimmed(QByteArrayView utf8);
    QString copy(QStringView text);
    QString number(qint64 n);

    // Readies the heap for the texts and records of big lists, whichever
    // thread makes them: one heap for all threads, big blocks from the heap
    // rather than mappings of their own, and freed room kept for the next
    // list. Does nothing where the C library offers no such control.
    static void prepareHeap();
    // Hands the heap's free room back to the system (prepareHeap keeps it
    // for the next list), for a process that is done with its lists.
    static void releaseHeap();

private:
    char16_t *reserve(qsizetype n);
    QString commit(char16_t *begin, qsizetype n);

    QString::DataPointer m_block; // holds the current block
    char16_t *m_next = nullptr;
    char16_t *m_end = nullptr;
};
