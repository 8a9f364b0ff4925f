/*
 * Parses a template into alternating literal pieces and field uses, and expands it for one file's
 * values. parse walks the text once, turning doubled braces into literal braces and each braced
 * field use into a chain of fields with one format, and it rejects unknown fields and formats the
 * fields' kind does not take. expand writes each literal as typed and, for each use, the first
 * field of its chain whose formatted, cleaned value is not empty. When no field of a chain gives a
 * value, the whole expansion is abandoned and reports the chain's first field.
 */
#include "metadata/fieldtemplate.h"

#include "metadata/valuetext.h"

#include <QTime>

namespace talvero::metadata {

namespace {

// One to three digits, so a width or length up to 999: "{track:1000}" and "{title:-1}" are both
// refused.
bool allDigits(const QString& text)
{
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (const QChar character : text) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Dates and durations take any Qt format text; numbers and texts take only a plain digit count or
// nothing.
bool suits(FieldKind kind, const QString& format)
{
    switch (kind) {
    case FieldKind::Date:
    case FieldKind::Duration:
        return true;
    case FieldKind::Number:
    case FieldKind::Text:
        return format.isEmpty() || allDigits(format);
    }
    return false;
}

QString durationText(qint64 milliseconds, const QString& format)
{
    // Rounds to the nearest second: 125,600 ms gives 126 s, shown as "2.06", and 3,725,000 ms
    // gives "1.02.05".
    const qint64 seconds = (milliseconds + 500) / 1000;
    if (!format.isEmpty())
        return QTime(0, 0).addSecs(int(qMin<qint64>(seconds, 86399))).toString(format);
    const QLatin1Char zero('0');
    if (seconds < 3600)
        return QStringLiteral("%1.%2").arg(seconds / 60).arg(seconds % 60, 2, 10, zero);
    return QStringLiteral("%1.%2.%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

} // namespace

QString formattedValue(Field field, const FieldValue& value, const QString& format)
{
    if (!value.isHeld())
        return QString();
    switch (kindOf(field)) {
    case FieldKind::Date:
        return value.date.toString(format.isEmpty() ? QStringLiteral("yyyy-MM-dd") : format);
    case FieldKind::Number:
        // Pads with zeros to the given width; a wider number is kept whole, so 7 with "2" gives
        // "07" and 123 gives "123".
        return QStringLiteral("%1").arg(value.number, format.isEmpty() ? 0 : format.toInt(), 10, QLatin1Char('0'));
    case FieldKind::Text:
        return format.isEmpty() ? value.text : leftCharacters(value.text, format.toInt());
    case FieldKind::Duration:
        return durationText(value.number, format);
    }
    return QString();
}

std::variant<FieldTemplate, TemplateError> FieldTemplate::parse(const QString& text)
{
    FieldTemplate result;
    QString literal;
    const auto error = [&](TemplateError::Problem problem, qsizetype offset, const QString& token = QString()) {
        return TemplateError {text, problem, offset, token};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (character == QLatin1Char('}')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('}')) {
                literal.append(character);
                ++i;
                continue;
            }
            return error(TemplateError::LoneClosingBrace, i);
        }
        if (character != QLatin1Char('{')) {
            literal.append(character);
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('{')) {
            literal.append(character);
            ++i;
            continue;
        }
        // A "{" found before the next "}" means this brace is never closed: "{a{b}" fails at its
        // first brace.
        const qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
        const qsizetype nextOpen = text.indexOf(QLatin1Char('{'), i + 1);
        if (close < 0 || (nextOpen >= 0 && nextOpen < close))
            return error(TemplateError::Unclosed, i);
        const QString inside = text.mid(i + 1, close - i - 1);
        const qsizetype colon = inside.indexOf(QLatin1Char(':'));
        FieldUse use;
        // The format is everything after the first colon, so "{taken:HH:mm}" keeps "HH:mm" whole.
        use.format = colon < 0 ? QString() : inside.mid(colon + 1);
        const QString names = colon < 0 ? inside : inside.left(colon);
        std::optional<FieldKind> chainKind;
        for (const QString& name : names.split(QLatin1Char('|'))) {
            // An empty name, as in "{}" or "{a||b}", finds no field and is reported as
            // UnknownField with an empty token.
            const auto field = fieldByToken(name.trimmed());
            if (!field)
                return error(TemplateError::UnknownField, i, name.trimmed());
            // Without a format, a chain may mix kinds; with one, every field must share the first
            // field's kind.
            if (!suits(kindOf(*field), use.format)
                || (!use.format.isEmpty() && chainKind && *chainKind != kindOf(*field)))
                return error(TemplateError::FormatUnsuited, i, inside);
            chainKind = kindOf(*field);
            use.chain.append(*field);
        }
        // std::exchange hands the literal over and leaves it empty for the text after this use.
        if (!literal.isEmpty())
            result.parts.append(TemplatePiece {std::exchange(literal, QString()), std::nullopt});
        result.parts.append(TemplatePiece {QString(), use});
        // The loop's increment then moves past the closing brace.
        i = close;
    }
    if (!literal.isEmpty())
        result.parts.append(TemplatePiece {literal, std::nullopt});
    return result;
}

FieldSet FieldTemplate::fields() const
{
    FieldSet fields;
    for (const TemplatePiece& piece : parts) {
        if (piece.use) {
            for (Field field : piece.use->chain)
                fields.add(field);
        }
    }
    return fields;
}

Expansion FieldTemplate::expand(const FieldValues& values) const
{
    Expansion expansion;
    for (const TemplatePiece& piece : parts) {
        if (!piece.use) {
            expansion.text.append(piece.literal);
            continue;
        }
        bool found = false;
        for (Field field : piece.use->chain) {
            const FieldValue& value = values[field];
            if (!value.isHeld())
                continue;
            // A held value that formats or cleans to nothing counts as absent, and the next field
            // of the chain is tried.
            const QString text = cleanValueText(formattedValue(field, value, piece.use->format));
            if (text.isEmpty())
                continue;
            expansion.text.append(text);
            found = true;
            break;
        }
        if (!found) {
            // The first field of the chain tells why: it is the one asked for first.
            const Field first = piece.use->chain.constFirst();
            expansion.missingField = first;
            // When the first field was held but gave an empty text, it is reported as not held
            // rather than with no shortfall at all.
            expansion.missing = values[first];
            if (expansion.missing.isHeld())
                expansion.missing = FieldValue::missing(Shortfall::NotHeld);
            // The text is cleared so that no partly built name is ever given for a file.
            expansion.text.clear();
            return expansion;
        }
    }
    return expansion;
}

} // namespace talvero::metadata
