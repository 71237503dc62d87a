// Readings the benchmarks share: the process's resident size and the
// calling thread's CPU time.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <ctime>

namespace bench {

// Resident size of this process (VmRSS), in megabytes; 0 when unknown.
inline double rssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// CPU time of the calling thread, in milliseconds: what that thread itself
// spent, without the time other processes of a shared machine held the cores.
inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace bench
