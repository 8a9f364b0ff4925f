/*
 * Builds each field's value, with its reason when there is none, and picks the reader for a file
 * by its extension in lower case. The readers exist only in builds with TALVERO_FILE_READERS; in
 * other builds readerFor always gives none and fieldsReadFor gives an empty set.
 */
#include "metadata/metadatareader.h"

#include "names/nameparts.h"

#ifdef TALVERO_FILE_READERS
#include "metadata/avformatreader.h"
#include "metadata/exiv2reader.h"
#include "metadata/taglibreader.h"
#endif

namespace talvero::metadata {

FieldValue FieldValue::ofText(const QString& text)
{
    FieldValue value;
    // An empty text counts as not held, so a field is never held with nothing in it.
    value.shortfall = text.isEmpty() ? Shortfall::NotHeld : Shortfall::None;
    value.text = text;
    return value;
}

FieldValue FieldValue::ofNumber(qint64 number)
{
    FieldValue value;
    // Every number is held, zero and negative ones too; it is the caller that decides what counts
    // as absent.
    value.shortfall = Shortfall::None;
    value.number = number;
    return value;
}

FieldValue FieldValue::ofDate(const QDateTime& wallClock)
{
    FieldValue value;
    value.shortfall = wallClock.isValid() ? Shortfall::None : Shortfall::NotHeld;
    value.date = wallClock;
    return value;
}

FieldValue FieldValue::missing(Shortfall why, int systemError)
{
    FieldValue value;
    value.shortfall = why;
    value.systemError = systemError;
    return value;
}

QDateTime wallClock(QDate date, QTime time)
{
    // A date such as February 30 is invalid, so no time is made, and ofDate then gives NotHeld.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

#ifdef TALVERO_FILE_READERS
namespace {

QString lowerExtension(const QString& path)
{
    const QStringView name = fileNameView(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // With no dot there is no extension; "photo.JPG" gives "jpg", and a name ending in a dot gives
    // an empty one.
    return dot < 0 ? QString() : name.mid(dot + 1).toString().toLower();
}

} // namespace
#endif

bool readsWhatFilesHold()
{
#ifdef TALVERO_FILE_READERS
    return true;
#else
    return false;
#endif
}

const MetadataReader* readerFor(const QString& path)
{
#ifndef TALVERO_FILE_READERS
    Q_UNUSED(path)
    return nullptr;
#else
    // The readers are built once, on the first call, and every later call shares them.
    static const Exiv2Reader images;
    static const TagLibReader songs;
    static const AvFormatReader videos;
    static const MetadataReader* const readers[] = {&images, &songs, &videos};
    const QString extension = lowerExtension(path);
    // A name with no extension goes to no reader.
    if (extension.isEmpty())
        return nullptr;
    // The first reader that claims the extension wins, in the order images, songs, videos.
    for (const MetadataReader* reader : readers) {
        if (reader->readsType(extension))
            return reader;
    }
    return nullptr;
#endif
}

FieldSet fieldsReadFor(const QString& path)
{
    const MetadataReader* reader = readerFor(path);
    return reader ? reader->fields() : FieldSet();
}

} // namespace talvero::metadata
