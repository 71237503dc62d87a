#pragma once

// A shown window and a QML engine that finds the app's modules, and screens
// made in that window from a line of QML: for the screen tests that build
// their own app around one screen at a time.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

struct ScreenHost {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    // Makes both and shows the window; false when it was not shown.
    bool open(QSize size = QSize(1600, 900))
    {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window.get(), 2000);
        return true;
    }
    // `qml` made and put in the window at its size; null, with `error` set,
    // when it does not build.
    std::unique_ptr<QQuickItem> create(const QByteArray &qml, QString *error = nullptr) const
    {
        QQmlComponent component(engine.get());
        component.setData(qml, QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        if (!item) {
            if (error)
                *error = component.errorString();
            return nullptr;
        }
        item->setParentItem(window->contentItem());
        item->setSize(window->size());
        return item;
    }
    void close()
    {
        window.reset();
        engine.reset();
    }
};
