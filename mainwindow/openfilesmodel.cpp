#include "mainwindow/openfilesmodel.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QXmlStreamReader>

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
        return file.isFile() ? locale.formattedDataSize(file.size()) : QIdentityProxyModel::data(index, role);
    case TypeColumn:
        return file.isFile() && latinSerbian(locale) ? typeName(file) : QIdentityProxyModel::data(index, role);
    case DateColumn:
        return locale.toString(file.lastModified(), QLocale::ShortFormat);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

QString OpenFilesModel::typeName(const QFileInfo& file) const
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    auto known = typeNames.constFind(type.name());
    if (known == typeNames.constEnd())
        known = typeNames.insert(type.name(), latinDescription(type));
    return known.value();
}
