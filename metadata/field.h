#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The fields a name can take from what a file holds, and what each is.
namespace talvero::metadata {

enum class Field : quint8 {
    Taken, // the date a photo was taken
    Recorded, // the date a video was recorded
    Modified, // the file's modification time
    Make,
    Model,
    Lens,
    Width,
    Height,
    Iso,
    Artist,
    AlbumArtist,
    Album,
    Title,
    Track,
    Disc,
    Year,
    Genre,
    Duration,
    Folder, // the name of the folder that holds the file
    Size, // in bytes
    Extension, // the part of the file name after its last "."
};

inline constexpr int fieldCount = int(Field::Extension) + 1;

enum class FieldKind : quint8 {
    Date,
    Number,
    Text,
    Duration, // milliseconds, shown as minutes and seconds
};

FieldKind kindOf(Field field);

// The field as it is written between braces: "taken", "albumartist".
QString tokenOf(Field field);
// Letter case does not count: {Artist} is {artist}.
std::optional<Field> fieldByToken(QStringView token);

// The field's name for the user, translated: "date taken".
QString fieldTitle(Field field);

// Fields that the file system gives (modified, size, folder, extension): no library reads them.
bool fromFileSystem(Field field);

class FieldSet
{
public:
    FieldSet() = default;
    FieldSet(std::initializer_list<Field> fields)
    {
        for (Field field : fields)
            add(field);
    }

    void add(Field field) { bits |= bit(field); }
    bool contains(Field field) const { return bits & bit(field); }
    bool isEmpty() const { return bits == 0; }
    bool containsAll(FieldSet other) const { return (bits & other.bits) == other.bits; }
    FieldSet united(FieldSet other) const { return FieldSet(bits | other.bits); }
    FieldSet without(FieldSet other) const { return FieldSet(bits & ~other.bits); }
    FieldSet common(FieldSet other) const { return FieldSet(bits & other.bits); }
    quint32 toBits() const { return bits; }
    static FieldSet fromBits(quint32 bits) { return FieldSet(bits); }

    bool operator==(FieldSet other) const { return bits == other.bits; }
    bool operator!=(FieldSet other) const { return bits != other.bits; }

private:
    explicit FieldSet(quint32 bits) : bits(bits) { }
    static quint32 bit(Field field) { return quint32(1) << int(field); }

    quint32 bits = 0;
};

} // namespace talvero::metadata
