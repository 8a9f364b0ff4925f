#include "engine/renamewalk.h"
#include "names/nameparts.h"
#include "names/namerules.h"
#include "table/bulkrowchanges.h"
#include "table/tabela.h"

#include <limits>

// Every operation walks the selected rows from the top down, computes each file's new
// name and renames the rows whose name really changes. The selection is left as it is,
// so pressing "Rename" again works on the renamed files.
void Tabela::renameSelectedRows(const talvero::NameRule& rule)
{
    commitOpenEditor();
    const QList<int> rows = selectedRowNumbers();
    QList<talvero::ListedFile> files;
    files.reserve(rows.size());
    for (int row : rows)
        files.append(talvero::ListedFile {filePaths.at(row), folderOf(row)});

    talvero::RenameEngine engine(talvero::systemCalls(), &listedEntries);
    BulkRowChanges changes(*this);
    for (const talvero::PlannedRename& rename : talvero::renamesOf(files, rule)) {
        const int row = rows.at(rename.position);
        renameRow(rename.request, engine.rename(rename.request), row);
        changes.changed(row);
    }
}

void Tabela::table_ubaci(QString tekst, bool prefiksB, bool sufiksB, bool pozB, int pozicija)
{
    const auto placement = talvero::placementFrom(prefiksB, sufiksB, pozB);
    if (!placement)
        return;
    renameSelectedRows([&](const QString& fileName, int) -> std::optional<QString> {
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
    renameSelectedRows([&](const QString& fileName, int position) -> std::optional<QString> {
        return talvero::numberedName(
            fileName, talvero::runningNumber(pocetnaVrednost, inkrement, position), *placement, pozicija);
    });
}

void Tabela::table_zamena(QString nadji, QString zameni)
{
    renameSelectedRows([&](const QString& fileName, int) { return talvero::replacedName(fileName, nadji, zameni); });
}

void Tabela::table_obrisi(bool tekstB, QString tekst, bool oddoB, int Od, int Do, bool DoKrajaB)
{
    if (tekstB) {
        renameSelectedRows([&](const QString& fileName, int) { return talvero::nameWithoutText(fileName, tekst); });
    } else if (oddoB) {
        renameSelectedRows(
            [&](const QString& fileName, int) { return talvero::nameWithoutRange(fileName, Od, Do, DoKrajaB); });
    }
}

void Tabela::table_slova(bool svaVelikaB, bool svamalaB, bool psrVelikoB, bool invertB)
{
    const auto change = talvero::caseChangeFrom(svaVelikaB, svamalaB, psrVelikoB, invertB);
    if (!change)
        return;
    renameSelectedRows([&](const QString& fileName, int) -> std::optional<QString> {
        return talvero::caseChangedName(fileName, *change);
    });
}

QString Tabela::capitalizeEveryWord(QString text) const
{
    return talvero::capitalizeEveryWord(text);
}

QString Tabela::invertCase(QString text) const
{
    return talvero::invertCase(text);
}
