#pragma once

#include <QHash>
#include <QIdentityProxyModel>

class QFileInfo;

// What the Open Files dialog shows of each file, in the program's language: the file system
// model writes sizes and dates in the system's locale rather than the default one, and the
// system's type database has file types in Serbian in Cyrillic only, which it would show
// inside the Latin interface as well.
class OpenFilesModel final : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit OpenFilesModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // A file's size as the dialog shows it, in the default locale's numbers and the program's
    // language: bytes with their plural ("21 бајт", "22 бајта", "25 бајтова"), larger sizes in
    // binary units ("1,22 КиБ" in Cyrillic, "1.22 KiB" in English).
    static QString sizeText(qint64 bytes);

private:
    QString typeName(const QFileInfo& file) const;

    // By type name: each type is looked up in the database once.
    mutable QHash<QString, QString> typeNames;
};
