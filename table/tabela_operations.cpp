#include "names/nameparts.h"
#include "names/namerules.h"
#include "table/tabela.h"

// Every operation walks the selected rows from the top down, computes each file's new
// name and hands the row to renameRow() only when the name really changes. The
// selection is left as it is, so pressing "Rename" again works on the renamed files.
template<typename NewNameOf>
void Tabela::renameSelectedRows(NewNameOf newNameOf)
{
    commitOpenEditor();
    const QList<int> rows = selectedRowNumbers();
    directoryNames.startOperation();
    renamingSelection = true;
    for (int row : rows) {
        const QString oldPath = filePaths.at(row);
        const std::optional<QString> newName = newNameOf(talvero::fileNameOf(oldPath));
        if (!newName)
            continue;
        const QString newPath = talvero::joinDirectory(talvero::directoryOf(oldPath), *newName);
        if (newPath != oldPath)
            renameRow(oldPath, newPath, row);
    }
    renamingSelection = false;
    directoryNames.startOperation();
}

void Tabela::table_ubaci(QString tekst, bool prefiksB, bool sufiksB, bool pozB, int pozicija)
{
    const auto placement = talvero::placementFrom(prefiksB, sufiksB, pozB);
    if (!placement)
        return;
    renameSelectedRows([&](const QString& fileName) -> std::optional<QString> {
        return talvero::insertedName(fileName, tekst, *placement, pozicija);
    });
}

void Tabela::table_serijalizovanje(
    int pocetnaVrednost, int inkrement, bool prefiksB, bool sufiksB, bool pozB, int pozicija)
{
    const auto placement = talvero::placementFrom(prefiksB, sufiksB, pozB);
    if (!placement)
        return;
    // The k-th row of the walk gets start + k * increment, whatever became of the rows before it.
    int value = pocetnaVrednost;
    renameSelectedRows([&](const QString& fileName) -> std::optional<QString> {
        const QString numbered = talvero::numberedName(fileName, value, *placement, pozicija);
        value += inkrement;
        return numbered;
    });
}

void Tabela::table_zamena(QString nadji, QString zameni)
{
    renameSelectedRows([&](const QString& fileName) { return talvero::replacedName(fileName, nadji, zameni); });
}

void Tabela::table_obrisi(bool tekstB, QString tekst, bool oddoB, int Od, int Do, bool DoKrajaB)
{
    if (tekstB) {
        renameSelectedRows([&](const QString& fileName) { return talvero::nameWithoutText(fileName, tekst); });
    } else if (oddoB) {
        renameSelectedRows(
            [&](const QString& fileName) { return talvero::nameWithoutRange(fileName, Od, Do, DoKrajaB); });
    }
}

void Tabela::table_slova(bool svaVelikaB, bool svamalaB, bool psrVelikoB, bool invertB)
{
    const auto change = talvero::caseChangeFrom(svaVelikaB, svamalaB, psrVelikoB, invertB);
    if (!change)
        return;
    renameSelectedRows(
        [&](const QString& fileName) -> std::optional<QString> { return talvero::caseChangedName(fileName, *change); });
}

QString Tabela::capitalizeEveryWord(QString text) const
{
    return talvero::capitalizeEveryWord(text);
}

QString Tabela::invertCase(QString text) const
{
    return talvero::invertCase(text);
}
