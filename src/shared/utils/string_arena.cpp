#include "string_arena.h"

#include "shared/platform/memory_release.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#if defined(__GLIBC__) && defined(Q_OS_LINUX)
#include <malloc.h>
#define VANTORO_GLIBC_HEAP 1
#endif

namespace {
constexpr qsizetype kBlockChars = 32768;  // 64 KiB
constexpr qsizetype kOwnBlockChars = 512; // longer strings get a block of their own

bool isAscii(QByteArrayView v)
{
    unsigned char any = 0;
    for (const char c : v)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}
} // namespace

char16_t *StringArena::reserve(qsizetype n)
{
    if (m_end - m_next < n + 1) {
        m_block = QString::DataPointer(QTypedArrayData<char16_t>::allocate(kBlockChars));
        m_next = m_block.data();
        m_end = m_next + kBlockChars;
    }
    return m_next;
}

QString StringArena::commit(char16_t *begin, qsizetype n)
{
    begin[n] = u'\0';
    m_next = begin + n + 1;
    m_block.d_ptr()->ref();
    return QString(QString::DataPointer(m_block.d_ptr(), begin, n));
}

QString StringArena::copy(QStringView text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return text.isNull() ? QString() : QStringLiteral("");
    if (n > kOwnBlockChars)
        return text.toString();
    char16_t *out = reserve(n);
    std::memcpy(out, text.utf16(), size_t(n) * sizeof(char16_t));
    return commit(out, n);
}

QString StringArena::fromUtf8(QByteArrayView utf8)
{
    const qsizetype n = utf8.size();
    if (n == 0 || n > kOwnBlockChars || !isAscii(utf8))
        return n == 0 ? QString() : copy(QString::fromUtf8(utf8));
    char16_t *out = reserve(n);
    const char *in = utf8.data();
    for (qsizetype i = 0; i < n; ++i)
        out[i] = char16_t(static_cast<unsigned char>(in[i]));
    return commit(out, n);
}

QString StringArena::fromUtf8Trimmed(QByteArrayView utf8)
{
    if (utf8.isEmpty() || !isAscii(utf8))
        return copy(QString::fromUtf8(utf8).trimmed());
    return fromUtf8(utf8.trimmed());
}

QString StringArena::number(qint64 n)
{
    char digits[24];
    const int len = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(n));
    return fromUtf8(QByteArrayView(digits, len));
}

void StringArena::releaseHeap()
{
    MemoryRelease::now();
}

void StringArena::prepareHeap()
{
#ifdef VANTORO_GLIBC_HEAP
    static std::once_flag tuned;
    std::call_once(tuned, [] {
        // One heap for every thread: a list decoded on a worker thread lands
        // in the main heap, not in a thread heap of its own.
        mallopt(M_ARENA_MAX, 1);
        // Blocks up to 32 MiB (record lists included) come from the heap
        // rather than from a fresh mapping each, and freed room is kept.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        mallopt(M_TOP_PAD, 16 << 20);
    });
    // The room for the list is not taken ahead (grown at once, or in huge
    // pages): measured right after another program, neither made a first
    // run faster, and huge pages made it twice as slow.
#endif
}
