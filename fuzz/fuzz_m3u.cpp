// libFuzzer harness over the pure M3U parse, whole and streamed in pieces:
// no crash, no hang, and both ways give the same record counts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "repositories/content/m3u_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    M3uMarks marks;
    marks.favoriteChannels = {QStringLiteral("0")};
    marks.watchedEpisods = {QStringLiteral("A-1")};
    const M3uContents whole = M3uParser::parse(text, marks);

    M3uParser streamed(marks);
    const qsizetype step = size > 0 ? qsizetype(data[0] % 13) + 1 : 1;
    for (qsizetype i = 0; i < text.size(); i += step)
        streamed.feed(text.sliced(i, qMin(step, text.size() - i)));
    const M3uContents pieces = streamed.finish();

    if (whole.channels.size() != pieces.channels.size() || whole.movies.size() != pieces.movies.size()
        || whole.series.size() != pieces.series.size()
        || whole.channelCategories.size() != pieces.channelCategories.size())
        std::abort();
    return 0;
}
