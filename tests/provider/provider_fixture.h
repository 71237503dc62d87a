#pragma once

// Shared pieces of the provider tests.

#include <QCoroTask>
#include <QTemporaryDir>

#include "repositories/storage/storage_repository.h"

// Runs a task to its end in a nested event loop and gives its result.
template<typename T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

// A store in a fresh temporary folder, core box open.
struct TempStore {
    QTemporaryDir dir;
    StorageRepository storage;

    bool open()
    {
        storage.setStoragePath(dir.path());
        return await(storage.initCoreStorage());
    }
};
