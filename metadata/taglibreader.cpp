#include "metadata/taglibreader.h"

#include "metadata/valuetext.h"

#include <QFile>
#include <QStringList>

#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>

namespace talvero::metadata {

namespace {

const QStringList songTypes {QStringLiteral("mp3"),  QStringLiteral("flac"), QStringLiteral("ogg"),
                             QStringLiteral("oga"),  QStringLiteral("opus"), QStringLiteral("spx"),
                             QStringLiteral("m4a"),  QStringLiteral("m4b"),  QStringLiteral("aac"),
                             QStringLiteral("wav"),  QStringLiteral("aif"),  QStringLiteral("aiff"),
                             QStringLiteral("wma"),  QStringLiteral("asf"),  QStringLiteral("ape"),
                             QStringLiteral("mpc"),  QStringLiteral("wv"),   QStringLiteral("tta")};

QString tagText(const TagLib::String& text)
{
    // TagLib gives a tag in a broken encoding as what it could decode; what is left of a broken
    // character goes.
    return cleanValueText(QString::fromUtf8(text.toCString(true)));
}

FieldValue textValue(const TagLib::String& text)
{
    return FieldValue::ofText(tagText(text));
}

FieldValue numberValue(qint64 number)
{
    return number > 0 ? FieldValue::ofNumber(number) : FieldValue::missing(Shortfall::NotHeld);
}

// "3/12" as tags write a disc or a track of so many.
qint64 leadingNumber(const TagLib::PropertyMap& properties, const char* key)
{
    const auto found = properties.find(key);
    if (found == properties.end() || found->second.isEmpty())
        return 0;
    const QString text = QString::fromUtf8(found->second.front().toCString(true)).trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && digits < 9 && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    return text.left(digits).toLongLong();
}

} // namespace

bool TagLibReader::readsType(QStringView extension) const
{
    return songTypes.contains(extension);
}

FieldSet TagLibReader::fields() const
{
    return {Field::Artist, Field::AlbumArtist, Field::Album, Field::Title,
            Field::Track,  Field::Disc,        Field::Year,  Field::Genre};
}

void TagLibReader::read(const QString& path,
                        FieldSet wanted,
                        FieldValues& values,
                        const std::function<bool()>&) const
{
    const FieldSet given = wanted.common(fields());
    const auto giveUp = [&](Shortfall why) {
        for (int i = 0; i < fieldCount; ++i) {
            if (given.contains(Field(i)))
                values[Field(i)] = FieldValue::missing(why);
        }
    };
    try {
        // The tags alone: the sound's length and rate would have the library walk the file.
#ifdef Q_OS_WIN
        const TagLib::FileRef file(reinterpret_cast<const wchar_t*>(path.utf16()), false);
#else
        const TagLib::FileRef file(QFile::encodeName(path).constData(), false);
#endif
        if (file.isNull() || !file.tag()) {
            giveUp(Shortfall::Unreadable);
            return;
        }
        const TagLib::Tag& tag = *file.tag();
        if (given.contains(Field::Artist))
            values[Field::Artist] = textValue(tag.artist());
        if (given.contains(Field::Album))
            values[Field::Album] = textValue(tag.album());
        if (given.contains(Field::Title))
            values[Field::Title] = textValue(tag.title());
        if (given.contains(Field::Genre))
            values[Field::Genre] = textValue(tag.genre());
        if (given.contains(Field::Track))
            values[Field::Track] = numberValue(tag.track());
        if (given.contains(Field::Year))
            values[Field::Year] = numberValue(tag.year());
        if (given.contains(Field::AlbumArtist) || given.contains(Field::Disc)) {
            const TagLib::PropertyMap properties = file.file()->properties();
            if (given.contains(Field::AlbumArtist)) {
                const auto found = properties.find("ALBUMARTIST");
                values[Field::AlbumArtist] = found == properties.end() || found->second.isEmpty()
                    ? FieldValue::missing(Shortfall::NotHeld)
                    : textValue(found->second.front());
            }
            if (given.contains(Field::Disc))
                values[Field::Disc] = numberValue(leadingNumber(properties, "DISCNUMBER"));
        }
    } catch (...) {
        giveUp(Shortfall::Unreadable);
    }
}

} // namespace talvero::metadata
