#pragma once

#include <QJsonObject>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

#include "cast_list_model.h"
#include "vod_page_controller.h"
#include "vod_text.h"

// The film detail page (and the facts half of the series page): the
// record's own title and poster at once, then the provider's details, then
// the cast from the movie database.
class VANTORO_EXPORT ContentDetailController : public VodPageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Enums::ContentsType contentType READ contentType WRITE setContentType NOTIFY contentChanged)
    Q_PROPERTY(QString contentId READ contentId WRITE setContentId NOTIFY contentChanged)
    Q_PROPERTY(bool isMovie READ isMovie NOTIFY contentChanged)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString cover READ cover NOTIFY contentChanged)
    Q_PROPERTY(QString backdrop READ backdrop NOTIFY factsChanged)
    Q_PROPERTY(QString description READ description NOTIFY factsChanged)
    Q_PROPERTY(QString releaseYear READ releaseYear NOTIFY factsChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY factsChanged)
    Q_PROPERTY(QString languageCount READ languageCount NOTIFY factsChanged)
    Q_PROPERTY(QString ratingText READ ratingText NOTIFY factsChanged)
    Q_PROPERTY(QString codecName READ codecName NOTIFY factsChanged)
    Q_PROPERTY(QString genre READ genre NOTIFY factsChanged)
    Q_PROPERTY(QString trailerId READ trailerId NOTIFY factsChanged)
    Q_PROPERTY(bool liked READ liked NOTIFY likedChanged)
    Q_PROPERTY(CastListModel *casts READ casts CONSTANT)
    Q_PROPERTY(int selectedCastIndex READ selectedCastIndex NOTIFY castSelectionChanged)
    Q_PROPERTY(bool castFocused READ castFocused NOTIFY castSelectionChanged)
public:
    explicit ContentDetailController(QObject *parent = nullptr);

    [[nodiscard]] Enums::ContentsType contentType() const { return m_type; }
    void setContentType(Enums::ContentsType type);
    [[nodiscard]] QString contentId() const { return m_id; }
    void setContentId(const QString &id);
    // The record itself (tests and tools that hold one).
    void setContent(const ContentPtr &content);
    [[nodiscard]] ContentPtr content() const { return m_content; }

    [[nodiscard]] bool isMovie() const { return m_type == Enums::ContentsType::movie; }
    [[nodiscard]] QString title() const { return m_content ? m_content->title : QString(); }
    [[nodiscard]] QString cover() const { return VodText::convertToW300(m_content ? m_content->icon : QString()); }
    [[nodiscard]] QString backdrop() const { return m_facts.backdrop; }
    [[nodiscard]] QString description() const { return m_facts.description; }
    [[nodiscard]] QString releaseYear() const { return m_facts.releaseYear; }
    [[nodiscard]] QString durationText() const { return m_facts.durationText; }
    [[nodiscard]] QString languageCount() const { return m_facts.languageCount; }
    [[nodiscard]] QString ratingText() const { return m_facts.ratingText; }
    [[nodiscard]] QString codecName() const { return m_facts.codecName; }
    [[nodiscard]] QString genre() const { return m_facts.genre; }
    [[nodiscard]] QString trailerId() const { return m_facts.trailerId; }
    [[nodiscard]] bool liked() const { return m_liked; }
    [[nodiscard]] CastListModel *casts() const { return m_casts; }
    [[nodiscard]] int selectedCastIndex() const { return m_selectedCastIndex; }
    [[nodiscard]] bool castFocused() const { return m_castFocused; }

    // The provider's details applied field by field (a bad one is skipped).
    void applyDetails(const QJsonObject &details);

    Q_INVOKABLE void toggleLike();
    // Watch Now: announces playRequested() once per open player.
    Q_INVOKABLE virtual void play();
    Q_INVOKABLE void openTrailer();
    Q_INVOKABLE void selectCast(int index, bool scroll = false);
    Q_INVOKABLE void castClicked(int index);
    // A key-down of the page; true when the page used it.
    Q_INVOKABLE virtual bool handleKey(int key);

Q_SIGNALS:
    void contentChanged();
    void factsChanged();
    void likedChanged();
    void castSelectionChanged();
    // Open the player for the film.
    void playRequested();
    // Open the filmography of a cast member.
    void openCast(const QString &castId, const QString &name, const QString &icon);
    // Scroll the cast row to this entry.
    void scrollCastTo(int index);

protected:
    void onStart() override;
    void resolveContent();
    void setFacts(const VodText::DetailFacts &facts);
    void leaveCastRow();

    Enums::ContentsType m_type = Enums::ContentsType::movie;
    QString m_id;
    ContentPtr m_content;
    VodText::DetailFacts m_facts;
    bool m_liked = false;

private:
    QCoro::Task<> loadDetails();

    CastListModel *m_casts;
    int m_selectedCastIndex = -1;
    bool m_castFocused = false;
};
