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

QString allowedTextPattern()
{
    return QStringLiteral("[^") + QRegularExpression::escape(forbiddenCharacters) + QStringLiteral("]{1,}");
}

QString forbiddenCharactersAsReferences()
{
    QStringList references;
    for (const QChar character : forbiddenCharacters)
        references.append(QStringLiteral("&#%1;").arg(character.unicode()));
    return references.join(QLatin1Char(' '));
}

} // namespace talvero
