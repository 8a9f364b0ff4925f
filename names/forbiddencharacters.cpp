/*
 * Checks texts against the characters no file name may hold, and turns that set into the forms
 * other code needs: a regular expression for texts of allowed characters, and a line of numeric
 * character references.
 */
#include "names/forbiddencharacters.h"

#include <QRegularExpression>
#include <QStringList>

namespace talvero {

bool containsForbiddenCharacter(const QString& text)
{
    for (const QChar character : text) {
        if (forbiddenCharacters.contains(character))
            return true;
    }
    return false;
}

QString allowedTextPattern(const QString& allowedAnyway)
{
    QString refused;
    for (const QChar character : forbiddenCharacters) {
        if (!allowedAnyway.contains(character))
            refused.append(character);
    }
    // Escaping keeps the backslash and the other refused characters literal inside the bracket
    // class. With allowedAnyway ":|" only the colon and bar drop out of the refused set.
    return QStringLiteral("[^") + QRegularExpression::escape(refused) + QStringLiteral("]{1,}");
}

QString forbiddenCharactersAsReferences()
{
    QStringList references;
    for (const QChar character : forbiddenCharacters)
        references.append(QStringLiteral("&#%1;").arg(character.unicode()));
    return references.join(QLatin1Char(' '));
}

} // namespace talvero
