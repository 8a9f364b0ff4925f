#include "tests/support/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace testsupport {

void createFiles(const QString& root, const QStringList& relativePaths)
{
    for (const QString& relativePath : relativePaths) {
        const QString path = root + QLatin1Char('/') + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(path));
        file.write(relativePath.toUtf8());
    }
}

QStringList absolutePaths(const QString& root, const QStringList& relativePaths)
{
    QStringList paths;
    for (const QString& relativePath : relativePaths)
        paths.append(root + QLatin1Char('/') + relativePath);
    return paths;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    const QDir rootDir(root);
    QDirIterator walk(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files.insert(rootDir.relativeFilePath(path), readFile(path));
    }
    return files;
}

QStringList folderContents(const QString& root)
{
    QStringList lines;
    const QMap<QString, QByteArray> files = snapshot(root);
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        lines.append(file.key() + QStringLiteral(" <- ") + QString::fromUtf8(file.value()));
    return lines;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QList<QUrl> urlsFor(const QString& root, const QStringList& entries)
{
    QList<QUrl> urls;
    for (const QString& entry : entries) {
        if (entry.startsWith(QLatin1String("https:")))
            urls.append(QUrl(entry));
        else
            urls.append(QUrl::fromLocalFile(root + QLatin1Char('/') + entry));
    }
    return urls;
}

QString nameTakenToolTip(const QString& oldPath, const QString& newPath)
{
    return QStringLiteral("File already exists<br><br>New File Name: ") + newPath.toHtmlEscaped()
        + QStringLiteral("<br><br>Old File Name: ") + oldPath.toHtmlEscaped();
}

QString refusedToolTip(const QString& oldPath, const QString& newPath)
{
    return QStringLiteral("Can't rename a file<br><br>New File Name: ") + newPath.toHtmlEscaped()
        + QStringLiteral("<br><br>Old File Name: ") + oldPath.toHtmlEscaped();
}

#ifdef Q_OS_UNIX
bool createPipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool createSocket(const QString& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    if (size_t(encoded.size()) >= sizeof(address.sun_path))
        return false;
    qstrcpy(address.sun_path, encoded.constData());
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = listening >= 0 && ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (listening >= 0)
        ::close(listening);
    return bound;
}
#endif

} // namespace testsupport
