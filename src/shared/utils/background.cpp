#include "background.h"

namespace {
QThreadPool *makePool(const QString &name)
{
    auto *p = new QThreadPool;
    // One thread per core: a decode that splits its work uses them all when
    // nothing else wants them.
    p->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    p->setObjectName(name);
    return p;
}
} // namespace

QThreadPool *Background::pool()
{
    static QThreadPool *instance = makePool(QStringLiteral("background"));
    return instance;
}

QThreadPool *Background::urgentPool()
{
    static QThreadPool *instance = makePool(QStringLiteral("background-urgent"));
    return instance;
}
