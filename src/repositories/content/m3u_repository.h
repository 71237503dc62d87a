#pragma once

#include <QObject>
#include <QPointer>
#include <QCoroTask>
#include <chrono>

#include "repositories/content/m3u_parser.h"
#include "repositories/storage/playlist_data.h"
#include "shared/utils/vantoro_export.h"

class QNetworkAccessManager;

// Loads an M3U playlist (the saved copy, a local file or a web address) and
// parses it off the UI thread. The content repository delegates to it.
class VANTORO_EXPORT M3uRepository : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds FETCH_TIMEOUT{180};

    // `http` defaults to a client of the process's HTTP factory.
    explicit M3uRepository(QNetworkAccessManager *http = nullptr, QObject *parent = nullptr);

    // The six lists of the playlist at `address` (playlist url, local path or
    // web address), marked from `data` (the playlist's box, which also keeps
    // the saved copy); `valid` false when getting the text or the parse failed.
    // With `refresh` the text is loaded again first, and the saved copy
    // (kept until a new text came) stands in when that fails.
    QCoro::Task<M3uContents> parseM3U(PlaylistData data, QString address, bool refresh = false);

private:
    // The playlist text from a local file or the address, or nullopt on a
    // failure of the whole load.
    QCoro::Task<std::optional<QByteArray>> loadText(QString address);
    [[nodiscard]] static M3uMarks readMarks(const PlaylistData &data);

    QPointer<QNetworkAccessManager> m_http;
};
