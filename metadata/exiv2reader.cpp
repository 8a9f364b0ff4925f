/*
 * Reads a photo's date taken, camera, lens, size and ISO speed through Exiv2. read picks by
 * extension whether Exiv2 opens the file by path or works on a copy read whole into memory, then
 * reads the metadata and hands the image to fillIn. fillIn takes each field from EXIF first and,
 * for dates and lens, from XMP when EXIF has none. Any exception raised along the way marks every
 * field given as Unreadable. The constructor sets Exiv2's process-wide state: a shared mutex for
 * its XMP parser, a muted log and BMFF support.
 */
#include "metadata/exiv2reader.h"

#include "metadata/valuetext.h"

#include <QFile>
#include <QRegularExpression>

// Exiv2 0.27 hands its images over in std::auto_ptr, which C++17 marks as deprecated.
#ifdef __GNUC__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
#include <exiv2/exiv2.hpp>
#include <mutex>

namespace talvero::metadata {

namespace {

// Files whose reading Exiv2 does through plain reads. For the others (TIFF and the raw files
// built on it) it maps the file into memory, where a file cut short while it is read would
// stop the program: those are read into memory first.
const QStringList readInPlace {QStringLiteral("jpg"),
                               QStringLiteral("jpeg"),
                               QStringLiteral("jpe"),
                               QStringLiteral("png"),
                               QStringLiteral("webp")};
// Matched case-sensitively by readsType, so the extension is expected in lowercase.
const QStringList photoTypes = readInPlace
    + QStringList {QStringLiteral("tif"),  QStringLiteral("tiff"), QStringLiteral("heic"), QStringLiteral("heif"),
                   QStringLiteral("avif"), QStringLiteral("cr2"),  QStringLiteral("cr3"),  QStringLiteral("crw"),
                   QStringLiteral("nef"),  QStringLiteral("nrw"),  QStringLiteral("arw"),  QStringLiteral("sr2"),
                   QStringLiteral("srf"),  QStringLiteral("dng"),  QStringLiteral("orf"),  QStringLiteral("rw2"),
                   QStringLiteral("raf"),  QStringLiteral("pef"),  QStringLiteral("srw"),  QStringLiteral("mrw"),
                   QStringLiteral("3fr"),  QStringLiteral("erf"),  QStringLiteral("kdc"),  QStringLiteral("dcr"),
                   QStringLiteral("jp2"),  QStringLiteral("psd"),  QStringLiteral("exv")};

// The largest file read into memory whole; a raw file is some tens of megabytes.
constexpr qint64 largestInMemory = 512 * 1024 * 1024;

// "2025:07:14 10:32:11" as EXIF writes it.
QDateTime exifDate(const std::string& written)
{
    // Built once for every call. Either ":" or "-" may separate the date and either a space or "T"
    // the time; seconds may be left out, so "2025:07:14 10:32" gives 10:32:00. Anything after the
    // match, such as an XMP offset, is ignored, and a date of zeros matches yet gives an invalid
    // QDate.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{4})[:-](\\d{2})[:-](\\d{2})[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?"));
    // The pattern needs only ASCII, so reading the bytes as Latin-1 cannot fail on any input.
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(written.c_str()));
    if (!match.hasMatch())
        return QDateTime();
    return wallClock(QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()),
                     QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt()));
}

QString exifText(const Exiv2::Metadatum& datum)
{
    return cleanValueText(QString::fromUtf8(datum.toString().c_str()));
}

// The two find overloads let firstDate and firstText be written once for both EXIF and XMP data.
Exiv2::ExifData::const_iterator find(const Exiv2::ExifData& exif, const char* key)
{
    return exif.findKey(Exiv2::ExifKey(key));
}

Exiv2::XmpData::const_iterator find(const Exiv2::XmpData& xmp, const char* key)
{
    return xmp.findKey(Exiv2::XmpKey(key));
}

// Tries the keys in order of preference; a key that is present but does not parse as a date gives
// way to the next.
template<typename Data>
QDateTime firstDate(const Data& data, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const auto found = find(data, key);
        if (found == data.end())
            continue;
        const QDateTime date = exifDate(found->toString());
        if (date.isValid())
            return date;
    }
    return QDateTime();
}

// A value that is empty after cleaning counts as absent, so the next key is tried.
template<typename Data>
QString firstText(const Data& data, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const auto found = find(data, key);
        if (found == data.end())
            continue;
        const QString text = exifText(*found);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// Gives 0 for a missing or empty tag, which number below reports as not held; otherwise only the
// tag's first component is read.
qint64 exifNumber(const Exiv2::ExifData& exif, const char* key)
{
    const auto found = find(exif, key);
    if (found == exif.end() || found->count() == 0)
        return 0;
    return found->toLong(0);
}

// Zero and negative values count as not held, so a size of 0 is never shown as a number.
FieldValue number(qint64 value)
{
    return value > 0 ? FieldValue::ofNumber(value) : FieldValue::missing(Shortfall::NotHeld);
}

// wanted has already been narrowed to this reader's fields. Each field asked for is always
// written, as a missing value when no tag holds it.
void fillIn(Exiv2::Image& image, FieldSet wanted, FieldValues& values)
{
    const Exiv2::ExifData& exif = image.exifData();
    const Exiv2::XmpData& xmp = image.xmpData();
    if (wanted.contains(Field::Taken)) {
        // DateTimeOriginal is preferred over DateTimeDigitized; the XMP keys are tried only when
        // neither EXIF tag gives a valid date.
        QDateTime taken = firstDate(exif, {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized"});
        if (!taken.isValid())
            taken = firstDate(xmp,
                              {"Xmp.exif.DateTimeOriginal",
                               "Xmp.photoshop.DateCreated",
                               "Xmp.xmp.CreateDate",
                               "Xmp.exif.DateTimeDigitized"});
        values[Field::Taken] = FieldValue::ofDate(taken);
    }
    if (wanted.contains(Field::Make))
        values[Field::Make] = FieldValue::ofText(firstText(exif, {"Exif.Image.Make"}));
    if (wanted.contains(Field::Model))
        values[Field::Model] = FieldValue::ofText(firstText(exif, {"Exif.Image.Model"}));
    if (wanted.contains(Field::Lens)) {
        QString lens = firstText(exif, {"Exif.Photo.LensModel"});
        if (lens.isEmpty())
            lens = firstText(xmp, {"Xmp.aux.Lens", "Xmp.exifEX.LensModel"});
        values[Field::Lens] = FieldValue::ofText(lens);
    }
    if (wanted.contains(Field::Width)) {
        // The size the image format's own header gives comes first; the EXIF dimension tags are a
        // fallback for when that is zero.
        qint64 width = image.pixelWidth();
        if (width <= 0)
            width = exifNumber(exif, "Exif.Photo.PixelXDimension");
        values[Field::Width] = number(width);
    }
    if (wanted.contains(Field::Height)) {
        qint64 height = image.pixelHeight();
        if (height <= 0)
            height = exifNumber(exif, "Exif.Photo.PixelYDimension");
        values[Field::Height] = number(height);
    }
    if (wanted.contains(Field::Iso)) {
        // Exiv2::isoSpeed looks through the tags different makers use and returns end() when it
        // finds none.
        const auto iso = Exiv2::isoSpeed(exif);
        values[Field::Iso]
            = iso == exif.end() || iso->count() == 0 ? FieldValue::missing(Shortfall::NotHeld) : number(iso->toLong(0));
    }
}

// Exiv2's XMP parser keeps state of its own: photos read on several threads take turns in it.
void takeXmpTurn(void* turns, bool lock)
{
    // Exiv2 calls this with lock true before it parses XMP and with lock false after.
    if (lock)
        static_cast<std::mutex*>(turns)->lock();
    else
        static_cast<std::mutex*>(turns)->unlock();
}

} // namespace

Exiv2Reader::Exiv2Reader()
{
    // Static, so the mutex whose address Exiv2 keeps outlives every reader and every read.
    static std::mutex xmpTurns;
    Exiv2::XmpParser::initialize(takeXmpTurn, &xmpTurns);
    // The library writes its warnings to the standard error; damaged files are told on their rows.
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    // Lets Exiv2 open ISO base media files such as HEIC, AVIF and CR3, where the library is built
    // with that support.
    Exiv2::enableBMFF(true);
}

bool Exiv2Reader::readsType(QStringView extension) const
{
    return photoTypes.contains(extension);
}

FieldSet Exiv2Reader::fields() const
{
    return {Field::Taken, Field::Make, Field::Model, Field::Lens, Field::Width, Field::Height, Field::Iso};
}

// The stop function is not consulted: once started, a read runs to its end.
void Exiv2Reader::read(const QString& path, FieldSet wanted, FieldValues& values, const std::function<bool()>&) const
{
    const FieldSet given = wanted.common(fields());
    const auto giveUp = [&](Shortfall why) {
        for (int i = 0; i < fieldCount; ++i) {
            if (given.contains(Field(i)))
                values[Field(i)] = FieldValue::missing(why);
        }
    };
    try {
        // The text after the last "." in lowercase: "/a/b.JPG" gives "jpg". A path without a dot
        // yields the whole path, which matches no list, so such a file is read into memory.
        const QString extension = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toLower();
        // Declared outside the lambda so the bytes stay alive until read returns, as long as the
        // image opened on them.
        QByteArray content;
        auto image = [&]() {
            if (readInPlace.contains(extension))
                return Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString(), false);
            QFile file(path);
            // A file that cannot be opened or is larger than largestInMemory (512 MiB) throws, and
            // the catch below marks it Unreadable.
            if (!file.open(QIODevice::ReadOnly) || file.size() > largestInMemory)
                throw Exiv2::Error(Exiv2::kerDataSourceOpenFailed);
            content = file.readAll();
            return Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(content.constData()),
                                             long(content.size()));
        }();
        if (!image.get()) {
            giveUp(Shortfall::Unreadable);
            return;
        }
        // The EXIF and XMP data are empty until readMetadata has run, so it has to come before
        // fillIn.
        image->readMetadata();
        fillIn(*image, given, values);
    } catch (...) {
        // Exiv2 reports damaged and unknown files by exceptions of its own, and may let others
        // through from the standard library; each means the same here.
        giveUp(Shortfall::Unreadable);
    }
}

} // namespace talvero::metadata

#ifdef __GNUC__
#pragma GCC diagnostic pop
#endif
