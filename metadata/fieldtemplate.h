#pragma once

#include "metadata/field.h"
#include "metadata/metadatareader.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

// A text with fields in it, as typed into the panel: "{taken:yyyy-MM-dd HH.mm.ss} {model}".
//
// {field} stands for the file's value, {field:format} for it formatted: a date by Qt's date
// format (yyyy-MM-dd when none is given), a number by its width in digits ({track:2} gives 07),
// a text by the most characters it keeps, a duration by Qt's time format (m.ss when none is
// given). {taken|modified:yyyy-MM-dd} takes the first field of the chain the file holds. {{ and
// }} stand for braces.
namespace talvero::metadata {

struct FieldUse
{
    QList<Field> chain;
    QString format;
};

struct TemplatePiece
{
    QString literal; // when use is none
    std::optional<FieldUse> use;
};

// Why a text is no template.
struct TemplateError
{
    enum Problem {
        Unclosed, // a "{" without its "}"
        UnknownField, // no field has the name between the braces
        LoneClosingBrace, // a "}" that closes nothing; "}}" stands for one
        FormatUnsuited, // a format the field's kind does not take, or fields of several kinds with one format
    };
    QString text;
    Problem problem = Unclosed;
    qsizetype offset = 0; // where in the text, in UTF-16 code units
    QString token; // the field's name or the format, as typed
};

// The new text for one file, or the field it holds none of, with why.
struct Expansion
{
    QString text;
    std::optional<Field> missingField;
    FieldValue missing;

    bool isComplete() const { return !missingField; }
};

class FieldTemplate
{
public:
    static std::variant<FieldTemplate, TemplateError> parse(const QString& text);

    FieldSet fields() const;
    bool hasFields() const { return !fields().isEmpty(); }
    const QList<TemplatePiece>& pieces() const { return parts; }

    // The text for a file whose values are given. Each value is cleaned (see cleanValueText) after
    // it is formatted; the literal text between the fields stays as typed.
    Expansion expand(const FieldValues& values) const;

private:
    QList<TemplatePiece> parts;
};

// A value as a field use writes it; an empty text for a value not held.
QString formattedValue(Field field, const FieldValue& value, const QString& format);

} // namespace talvero::metadata
