/*
 * Describes each field through one table indexed by the Field value: the token written between
 * braces, the field's kind and its title for the user. Every lookup indexes the table with
 * int(field), so its rows must stay in the enum's order and number exactly fieldCount. Titles are
 * marked for translation in the "Fields" context and translated each time they are asked for.
 */
#include "metadata/field.h"

#include <QCoreApplication>

namespace talvero::metadata {

namespace {

struct FieldFacts
{
    const char* token;
    FieldKind kind;
    const char* title;
};

// In the order of Field.
const FieldFacts facts[fieldCount] = {
    {"taken", FieldKind::Date, QT_TRANSLATE_NOOP("Fields", "date taken")},
    {"recorded", FieldKind::Date, QT_TRANSLATE_NOOP("Fields", "date recorded")},
    {"modified", FieldKind::Date, QT_TRANSLATE_NOOP("Fields", "date modified")},
    {"make", FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "camera make")},
    {"model", FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "camera model")},
    {"lens", FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "lens")},
    {"width", FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "width")},
    {"height", FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "height")},
    {"iso", FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "ISO speed")},
    {"artist", FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "artist")},
    {"albumartist", FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "album artist")},
    {"album", FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "album")},
    {"title", FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "title")},
    {"track", FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "track number")},
    {"disc", FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "disc number")},
    {"year", FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "year")},
    {"genre", FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "genre")},
    {"duration", FieldKind::Duration, QT_TRANSLATE_NOOP("Fields", "duration")},
    {"folder", FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "folder name")},
    {"size", FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "size in bytes")},
    {"ext", FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "extension")},
};

} // namespace

FieldKind kindOf(Field field)
{
    return facts[int(field)].kind;
}

QString tokenOf(Field field)
{
    return QLatin1String(facts[int(field)].token);
}

// A linear, case-insensitive search over the tokens: "AlbumArtist" gives Field::AlbumArtist, while
// "album artist", with its space, gives nothing.
std::optional<Field> fieldByToken(QStringView token)
{
    for (int i = 0; i < fieldCount; ++i) {
        if (token.compare(QLatin1String(facts[i].token), Qt::CaseInsensitive) == 0)
            return Field(i);
    }
    return std::nullopt;
}

QString fieldTitle(Field field)
{
    // The context must stay "Fields", the one the table marks its titles with, or no translation
    // is found.
    return QCoreApplication::translate("Fields", facts[int(field)].title);
}

// The same four fields that FileValues::valuesOf fills itself without asking any reader.
bool fromFileSystem(Field field)
{
    switch (field) {
    case Field::Modified:
    case Field::Folder:
    case Field::Size:
    case Field::Extension:
        return true;
    default:
        return false;
    }
}

} // namespace talvero::metadata
