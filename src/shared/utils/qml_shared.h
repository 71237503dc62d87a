#pragma once

#include <QJSEngine>

// For QML singletons whose one instance C++ creates and owns: the static
// create() of the type returns shareWithQml(instance) so that QML uses the
// same object and never deletes it.
template<typename T>
T *shareWithQml(T *instance)
{
    Q_ASSERT(instance);
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}
