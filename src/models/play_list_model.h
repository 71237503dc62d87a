#pragma once

#include <QString>
#include <memory>

#include "models/record_source.h"

// A playlist of the device, from the portal.
struct VANTORO_EXPORT PlayListModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool isProtected MEMBER isProtected)
    Q_PROPERTY(bool isDemo MEMBER isDemo)
public:
    QString id;
    QString url;
    QString title;
    bool isProtected = false; // cannot be edited
    bool isDemo = false;      // the portal's demonstration playlist (id 0)

    static std::shared_ptr<PlayListModel> fromJson(const RecordSource &json, QString *error = nullptr);
};

using PlayListPtr = std::shared_ptr<PlayListModel>;
