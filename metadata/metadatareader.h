#pragma once

#include "metadata/field.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>

// What a file holds, read by the library that knows its kind. One reader per library, each
// declaring the file types it reads; all hand back plain values, so that nothing outside this
// folder names a library's types. Untrusted bytes go into a library only here, and every error
// a library reports (exceptions included) comes back as a value's reason.
namespace talvero::metadata {

// Why a file gives no value for a field.
enum class Shortfall : quint8 {
    None, // it has one
    NotHeld, // the file holds no such value, or is not of a kind that holds it
    Unreadable, // the library could not make sense of the file: damaged, or not what its name says
    NoAccess, // the file could not be opened or looked at; systemError says why
};

// One field's value: a date (as the camera wrote it, a wall-clock time, held in UTC only so
// that no zone moves it), a number, or a text; or the reason there is none.
struct FieldValue
{
    Shortfall shortfall = Shortfall::NotHeld;
    int systemError = 0;
    QString text;
    qint64 number = 0; // a Number, or a Duration in milliseconds
    QDateTime date;

    bool isHeld() const { return shortfall == Shortfall::None; }

    static FieldValue ofText(const QString& text);
    static FieldValue ofNumber(qint64 number);
    static FieldValue ofDate(const QDateTime& wallClock);
    static FieldValue missing(Shortfall why, int systemError = 0);
};

// A date and time as written, kept as a wall-clock time; invalid when it is not a real time.
QDateTime wallClock(QDate date, QTime time);

// Every field's value of one file, as far as it was asked for.
class FieldValues
{
public:
    const FieldValue& operator[](Field field) const { return values[size_t(field)]; }
    FieldValue& operator[](Field field) { return values[size_t(field)]; }

private:
    std::array<FieldValue, fieldCount> values;
};

class MetadataReader
{
public:
    virtual ~MetadataReader() = default;

    // The file types it reads, by the file name's extension in lower case.
    virtual bool readsType(QStringView extension) const = 0;
    // The fields it can give.
    virtual FieldSet fields() const = 0;
    // Fills in the wanted fields it gives, each held or with its reason. Runs on a worker
    // thread; stop may cut a long read short, which leaves the values Unreadable.
    virtual void
    read(const QString& path, FieldSet wanted, FieldValues& values, const std::function<bool()>& stop) const = 0;
};

// Whether this build has the libraries that read photos, songs and videos; without them only
// the fields the file system gives are known.
bool readsWhatFilesHold();

// The reader for a file by its name, or none for a kind of file that no library here reads.
const MetadataReader* readerFor(const QString& path);

// The fields no reader gives a file of this name: for those it holds nothing.
FieldSet fieldsReadFor(const QString& path);

} // namespace talvero::metadata
