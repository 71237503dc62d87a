// Random box files through the replay: no crash, no hang, no read past the
// buffer; and whatever replays must survive being written out again.
#include "repositories/storage/hive_box.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly `size` bytes, so AddressSanitizer sees any read past it.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const HiveBox::Replay r = HiveBox::replay(bytes);
    if (r.validLength < 0 || r.validLength > qint64(size))
        std::abort();
    if (r.skippedFrames < 0 || (r.skippedFrames > 0) == r.error.isEmpty())
        std::abort();

    // The live entries, encoded again, replay to the same map with nothing dead.
    QByteArray again;
    for (const auto &e : r.entries)
        again += HiveBox::encodeFrame(e.key, e.value);
    const HiveBox::Replay r2 = HiveBox::replay(again);
    if (r2.skippedFrames != 0 || r2.validLength != again.size() || r2.deadFrames != 0
        || r2.entries.size() != r.entries.size())
        std::abort();
    for (auto it = r.entries.cbegin(); it != r.entries.cend(); ++it) {
        const auto found = r2.entries.constFind(it.key());
        if (found == r2.entries.cend() || !(found->value == it->value) || !(found->key == it->key))
            std::abort();
    }
    return 0;
}
