#pragma once

#include <QMetaType>
#include <QString>
#include <memory>

#include "models/record_source.h"

// A programme of the guide. Title and description stay in the provider's
// Base64 form; screens decode them for display.
struct VANTORO_EXPORT ProgramModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString startTimestamp MEMBER startTimestamp)
    Q_PROPERTY(QString stopTimestamp MEMBER stopTimestamp)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(bool hasArchive MEMBER hasArchive)
public:
    QString id;
    QString title;
    QString startTimestamp; // epoch seconds
    QString stopTimestamp;  // epoch seconds
    QString description;
    bool hasArchive = false;

    // Null when a field has the wrong JSON type (reason in `error`).
    static std::shared_ptr<ProgramModel> fromJson(const RecordSource &json, QString *error = nullptr);
};

using ProgramPtr = std::shared_ptr<ProgramModel>;
