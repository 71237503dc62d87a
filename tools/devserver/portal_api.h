#pragma once

#include "portal_store.h"

#include <QJsonObject>

// A playlist as the portal sends it: id (a number, or `idOverride` as text),
// name, url, type, is_protected (0 or 1) and created_at.
QJsonObject portalPlaylistJson(const PortalPlaylist &playlist, const QString &idOverride = {});
