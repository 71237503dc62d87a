#pragma once

// Finds an item of a screen by its object name, also one a view or a loader
// made (a walk over the visual children).
#include <QQuickItem>
#include <QString>

inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}
