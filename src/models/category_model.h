#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "models/record_source.h"

// A category of films, series or live channels.
struct VANTORO_EXPORT CategoryModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
public:
    // Ids of the categories the application adds in front of the provider's.
    static inline const QString ALL = QStringLiteral("all");
    static inline const QString RECENT = QStringLiteral("recent");
    static inline const QString CONTINUE_WATCHING = QStringLiteral("continue-watching");
    static inline const QString FAVORITES = QStringLiteral("favorites");

    QString id;
    QString title;

    static std::shared_ptr<CategoryModel> fromJson(const RecordSource &json, QString *error = nullptr);
    // A category whose fields are set directly (the special categories).
    static std::shared_ptr<CategoryModel> make(const QString &id, const QString &title);
    // Puts the three special categories in front of `list`: "Resume to Watch"
    // (films) or "Recently Viewed" (series, live channels), then "ALL", then
    // "Favorites".
    static void insertSpecialCategories(QList<std::shared_ptr<CategoryModel>> &list, bool films);
};

using CategoryPtr = std::shared_ptr<CategoryModel>;
