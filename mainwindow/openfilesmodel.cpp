#include "mainwindow/openfilesmodel.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <iterator>

namespace {

// The file system model's columns.
enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };

// The type's description in Serbian in Latin script where the database has one, else in
// English: Qt looks Serbian up without its script and would give the Cyrillic one.
QString latinDescription(const QMimeType& type)
{
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("mime/") + type.name() + QStringLiteral(".xml"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return type.name();
    QString english;
    QXmlStreamReader reader(&file);
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("mime-type"))
            continue;
        if (reader.name() != QLatin1String("comment")) {
            reader.skipCurrentElement();
            continue;
        }
        const QStringView language = reader.attributes().value(QLatin1String("xml:lang"));
        const QString text = reader.readElementText();
        if (language == QLatin1String("sr@latin") || language == QLatin1String("sr-Latn"))
            return text;
        if (language.isEmpty())
            english = text;
    }
    return english.isEmpty() ? type.name() : english;
}

bool latinSerbian(const QLocale& locale)
{
    return locale.language() == QLocale::Serbian && locale.script() == QLocale::LatinScript;
}

} // namespace

OpenFilesModel::OpenFilesModel(QObject* parent) : QIdentityProxyModel(parent) { }

QVariant OpenFilesModel::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() == NameColumn)
        return QIdentityProxyModel::data(index, role);
    const QFileInfo file = files->fileInfo(mapToSource(index));
    const QLocale locale;
    switch (index.column()) {
    case SizeColumn:
        return file.isFile() ? sizeText(file.size()) : QIdentityProxyModel::data(index, role);
    case TypeColumn:
        return file.isFile() && latinSerbian(locale) ? typeName(file) : QIdentityProxyModel::data(index, role);
    case DateColumn:
        return locale.toString(file.lastModified(), QLocale::ShortFormat);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

QString OpenFilesModel::sizeText(qint64 bytes)
{
    // English has no catalogue, so its one plural form comes from the source texts; the
    // catalogues give each language all of its forms.
    if (bytes < 1024)
        return bytes == 1 ? tr("%Ln byte", nullptr, int(bytes)) : tr("%Ln bytes", nullptr, int(bytes));
    // Binary units, written in the language's script, with two decimals as Qt writes sizes.
    const char* const units[] = {QT_TR_NOOP("%1 KiB"),
                                 QT_TR_NOOP("%1 MiB"),
                                 QT_TR_NOOP("%1 GiB"),
                                 QT_TR_NOOP("%1 TiB"),
                                 QT_TR_NOOP("%1 PiB"),
                                 QT_TR_NOOP("%1 EiB")};
    double size = double(bytes);
    int unit = -1;
    while (size >= 1024 && unit + 1 < int(std::size(units))) {
        size /= 1024;
        ++unit;
    }
    return tr(units[unit]).arg(QLocale().toString(size, 'f', 2));
}

QString OpenFilesModel::typeName(const QFileInfo& file) const
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    auto known = typeNames.constFind(type.name());
    if (known == typeNames.constEnd())
        known = typeNames.insert(type.name(), latinDescription(type));
    return known.value();
}
