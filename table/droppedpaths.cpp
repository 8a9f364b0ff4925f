#include "table/droppedpaths.h"

#include "engine/systemcalls.h"

#include <QMimeData>
#include <QUrl>

namespace {

// "file:///a%20b" and "file://localhost/a%20b" name the local path "/a b"; "file:/a" too.
QByteArray localPathOf(const QByteArray& url)
{
    static const QByteArray scheme = QByteArrayLiteral("file:");
    if (url.size() < scheme.size() || url.left(scheme.size()).toLower() != scheme)
        return QByteArray();
    QByteArray rest = url.mid(scheme.size());
    if (rest.startsWith("//")) {
        const qsizetype pathStart = rest.indexOf('/', 2);
        const QByteArray host = rest.mid(2, pathStart < 0 ? -1 : pathStart - 2).toLower();
        if (pathStart < 0 || !(host.isEmpty() || host == "localhost"))
            return QByteArray();
        rest = rest.mid(pathStart);
    }
    // A query or a fragment is no part of a local path; the characters themselves come escaped.
    for (const char delimiter : {'?', '#'}) {
        const qsizetype end = rest.indexOf(delimiter);
        if (end >= 0)
            rest.truncate(end);
    }
    return QByteArray::fromPercentEncoding(rest);
}

} // namespace

QList<QByteArray> droppedLocalPaths(const QMimeData& data)
{
    QList<QByteArray> paths;
    const QByteArray list = data.data(QStringLiteral("text/uri-list"));
#ifdef Q_OS_WIN
    // Windows hands the paths over as text with drive letters, which Qt turns into URLs.
    const bool asUrls = true;
#else
    const bool asUrls = list.isEmpty();
#endif
    if (asUrls) {
        // Where a platform hands the URLs over in another form.
        for (const QUrl& url : data.urls()) {
            if (url.isLocalFile())
                paths.append(talvero::encodedName(url.toLocalFile()));
        }
        return paths;
    }
    for (const QByteArray& line : list.split('\n')) {
        const QByteArray url = line.trimmed();
        if (url.isEmpty() || url.startsWith('#'))
            continue;
        const QByteArray path = localPathOf(url);
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}
