/*
 * Holds one season as text values that Qt's meta-object system can read and write by name, without
 * a QObject.
 */
#pragma once

#include <QString>
#include <memory>

#include "models/record_source.h"

// A season of a series.
struct VANTORO_EXPORT SeasonModel {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString seasonNumber MEMBER seasonNumber)
public:
    QString title;
    QString icon;
    // Kept as text, so a plain comparison puts "10" before "2".
    QString seasonNumber;

    static std::shared_ptr<SeasonModel> fromJson(const RecordSource &json, QString *error = nullptr);
};

using SeasonPtr = std::shared_ptr<SeasonModel>;
