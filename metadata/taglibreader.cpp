#include "metadata/taglibreader.h"

#include "metadata/valuetext.h"

#include <QFile>
#include <QStringList>

#include <taglib/fileref.h>
#include <taglib/tfile.h>
#include <taglib/tpropertymap.h>

namespace talvero::metadata {

namespace {

const QStringList songTypes {QStringLiteral("mp3"),
                             QStringLiteral("flac"),
                             QStringLiteral("ogg"),
                             QStringLiteral("oga"),
                             QStringLiteral("opus"),
                             QStringLiteral("spx"),
                             QStringLiteral("m4a"),
                             QStringLiteral("m4b"),
                             QStringLiteral("aac"),
                             QStringLiteral("wav"),
                             QStringLiteral("aif"),
                             QStringLiteral("aiff"),
                             QStringLiteral("wma"),
                             QStringLiteral("asf"),
                             QStringLiteral("ape"),
                             QStringLiteral("mpc"),
                             QStringLiteral("wv"),
                             QStringLiteral("tta")};

QString tagText(const TagLib::String& text)
{
    // TagLib keeps a tag in a broken encoding as the code units it found, halves of characters
    // among them, which its own UTF-8 gives up on: they are taken one by one, and what is left of
    // a broken character goes.
    const std::wstring units = text.toWString();
    QString decoded;
    decoded.reserve(qsizetype(units.size()));
    for (const wchar_t unit : units) {
        const char32_t character = char32_t(unit);
        if (character > 0x10FFFF)
            continue;
        if (QChar::requiresSurrogates(character))
            decoded.append(QChar(QChar::highSurrogate(character))).append(QChar(QChar::lowSurrogate(character)));
        else
            decoded.append(QChar(char16_t(character)));
    }
    return cleanValueText(decoded);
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
    const QString text = tagText(found->second.front());
    qsizetype digits = 0;
    while (digits < text.size() && digits < 9 && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    return text.left(digits).toLongLong();
}

// Whether the file's first bytes are those of its kind. TagLib looks for an MP3's first frame
// byte by byte through the whole file, which for gigabytes of anything else would take minutes;
// a file whose head is no song of its kind is not given to it.
bool looksLikeItsKind(const QString& path, const QString& extension)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // the library says why
    // Most songs start with their tag or their first frame: a few kilobytes tell.
    QByteArray head = file.read(4096);
    if (head.size() == 4096 && !head.startsWith("ID3"))
        head += file.read(60 * 1024);
    if (head.startsWith("ID3") && extension != QLatin1String("ogg") && extension != QLatin1String("opus"))
        return true;
    const auto at = [&](qsizetype offset, const char* magic) { return head.mid(offset, qstrlen(magic)) == magic; };
    if (extension == QLatin1String("mp3") || extension == QLatin1String("aac")) {
        // An MPEG frame starts with eleven set bits.
        for (qsizetype i = 0; i + 1 < head.size(); ++i) {
            if (uchar(head.at(i)) == 0xFF && (uchar(head.at(i + 1)) & 0xE0) == 0xE0)
                return true;
        }
        return false;
    }
    if (extension == QLatin1String("flac"))
        return at(0, "fLaC");
    if (extension == QLatin1String("ogg") || extension == QLatin1String("oga") || extension == QLatin1String("opus")
        || extension == QLatin1String("spx"))
        return at(0, "OggS");
    if (extension == QLatin1String("m4a") || extension == QLatin1String("m4b"))
        return at(4, "ftyp");
    if (extension == QLatin1String("wav"))
        return at(0, "RIFF") && at(8, "WAVE");
    if (extension == QLatin1String("aif") || extension == QLatin1String("aiff"))
        return at(0, "FORM");
    if (extension == QLatin1String("wma") || extension == QLatin1String("asf"))
        return at(0, "\x30\x26\xB2\x75");
    if (extension == QLatin1String("ape"))
        return at(0, "MAC ");
    if (extension == QLatin1String("mpc"))
        return at(0, "MPCK") || at(0, "MP+");
    if (extension == QLatin1String("wv"))
        return at(0, "wvpk");
    if (extension == QLatin1String("tta"))
        return at(0, "TTA1");
    return true;
}

} // namespace

bool TagLibReader::readsType(QStringView extension) const
{
    return songTypes.contains(extension);
}

FieldSet TagLibReader::fields() const
{
    return {Field::Artist,
            Field::AlbumArtist,
            Field::Album,
            Field::Title,
            Field::Track,
            Field::Disc,
            Field::Year,
            Field::Genre};
}

void TagLibReader::read(const QString& path, FieldSet wanted, FieldValues& values, const std::function<bool()>&) const
{
    const FieldSet given = wanted.common(fields());
    const auto giveUp = [&](Shortfall why) {
        for (int i = 0; i < fieldCount; ++i) {
            if (given.contains(Field(i)))
                values[Field(i)] = FieldValue::missing(why);
        }
    };
    if (!looksLikeItsKind(path, path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toLower())) {
        giveUp(Shortfall::Unreadable);
        return;
    }
    try {
        // The tags alone: the sound's length and rate would have the library walk the file.
#ifdef Q_OS_WIN
        const TagLib::FileRef file(reinterpret_cast<const wchar_t*>(path.utf16()), false);
#else
        const TagLib::FileRef file(QFile::encodeName(path).constData(), false);
#endif
        if (file.isNull() || !file.file()) {
            giveUp(Shortfall::Unreadable);
            return;
        }
        // The property map speaks for every tag a file holds (a WAV's INFO chunk beside its ID3v2 tag),
        // where the file's own tag is only one of them.
        const TagLib::PropertyMap properties = file.file()->properties();
        const auto text = [&](const char* key) {
            const auto found = properties.find(key);
            return found == properties.end() || found->second.isEmpty() ? FieldValue::missing(Shortfall::NotHeld)
                                                                        : textValue(found->second.front());
        };
        const auto number = [&](const char* key) { return numberValue(leadingNumber(properties, key)); };
        const std::pair<Field, std::function<FieldValue()>> readings[] = {
            {Field::Artist, [&] { return text("ARTIST"); }},
            {Field::AlbumArtist, [&] { return text("ALBUMARTIST"); }},
            {Field::Album, [&] { return text("ALBUM"); }},
            {Field::Title, [&] { return text("TITLE"); }},
            {Field::Genre, [&] { return text("GENRE"); }},
            {Field::Track, [&] { return number("TRACKNUMBER"); }},
            {Field::Disc, [&] { return number("DISCNUMBER"); }},
            {Field::Year, [&] { return number("DATE"); }},
        };
        for (const auto& [field, reading] : readings) {
            if (given.contains(field))
                values[field] = reading();
        }
    } catch (...) {
        giveUp(Shortfall::Unreadable);
    }
}

} // namespace talvero::metadata
