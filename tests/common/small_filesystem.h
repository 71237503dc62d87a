#pragma once

// A small filesystem of its own mounted on a temporary folder, so that a test
// meets a full disk or a read-only one for real (tests run as root, whom file
// permissions do not stop). Mounting needs the right to mount (root, or a
// container that allows it); without it isMounted() is false and error()
// says why, and the test skips.
//
//     SmallFilesystem fs(64);               // 64 KiB
//     if (!fs.isMounted()) QSKIP(qPrintable(fs.error()));
//     ... write under fs.path() ...
//     fs.makeReadOnly();

#include <QString>
#include <QTemporaryDir>

#if defined(Q_OS_LINUX)
#include <sys/mount.h>
#include <cerrno>
#include <cstring>
#endif

class SmallFilesystem
{
public:
    explicit SmallFilesystem(int kib)
    {
#if defined(Q_OS_LINUX)
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0)
            m_mounted = true;
        else
            m_error = QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
#else
        Q_UNUSED(kib);
        m_error = QStringLiteral("mounting a small filesystem is only done on Linux");
#endif
    }
    ~SmallFilesystem()
    {
#if defined(Q_OS_LINUX)
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
#endif
    }
    SmallFilesystem(const SmallFilesystem &) = delete;
    SmallFilesystem &operator=(const SmallFilesystem &) = delete;

    [[nodiscard]] bool isMounted() const
    {
        return m_mounted;
    }
    [[nodiscard]] QString error() const
    {
        return m_error;
    }
    [[nodiscard]] QString path() const
    {
        return m_dir.path();
    }

    bool makeReadOnly()
    {
#if defined(Q_OS_LINUX)
        return m_mounted
               && ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                          nullptr)
                      == 0;
#else
        return false;
#endif
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_error;
};
