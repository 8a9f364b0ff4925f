#include "engine/operations.h"
#include "engine/renamewalk.h"
#include "engine/resultqueue.h"
#include "names/nameparts.h"
#include "names/namerules.h"
#include "table/backgroundwork.h"
#include "table/bulkrowchanges.h"
#include "table/tabela.h"

#include <memory>

namespace {

// One rename as the worker decided it, for the list to show.
struct DecidedRename
{
    int position;
    talvero::RenameRequest request;
    talvero::RenameOutcome outcome;
};

} // namespace

// Every operation walks the selected rows from the top down, computes each file's new
// name and renames the rows whose name really changes. The selection is left as it is,
// so pressing "Rename" again works on the renamed files.
void Tabela::renameSelectedRows(const talvero::Operation& operation)
{
    if (isBusy())
        return;
    commitOpenEditor();
    const QList<int> rows = selectedRowNumbers();
    QList<talvero::ListedFile> files;
    files.reserve(rows.size());
    for (int row : rows)
        files.append(talvero::ListedFile {filePaths.at(row), folderOf(row)});

    const auto decided = std::make_shared<talvero::ResultQueue<DecidedRename>>();
    BackgroundWork::Task task;
    task.title = tr("Renaming files");
    task.work = [files, rule = operation.rule, listed = listedEntries, decided](
                    const std::atomic_bool& cancel, BackgroundWork::Progress& progress) mutable {
        const QList<talvero::PlannedRename> renames = talvero::renamesOf(files, rule);
        progress.total = renames.size();
        talvero::RenameEngine engine(talvero::systemCalls(), &listed);
        for (const talvero::PlannedRename& rename : renames) {
            if (cancel)
                return false;
            decided->push(DecidedRename {rename.position, rename.request, engine.rename(rename.request)});
            ++progress.done;
        }
        return true;
    };
    task.show = [this, rows, decided, pending = QList<DecidedRename>(), next = qsizetype(0)](
                    const QDeadlineTimer& deadline) mutable {
        if (next == pending.size()) {
            pending = decided->takeAll();
            next = 0;
        }
        BulkRowChanges changes(*this);
        for (; next < pending.size(); ++next) {
            if (next % 64 == 0 && deadline.hasExpired())
                return false;
            const DecidedRename& rename = pending.at(next);
            const int row = rows.at(rename.position);
            renameRow(rename.request, rename.outcome, row);
            if (rename.outcome.renamed())
                noteRenamedEntry(rename.request);
            changes.changed(row);
        }
        return true;
    };
    work->run(std::move(task));
}

void Tabela::runOperation(const std::optional<talvero::Operation>& operation)
{
    if (operation)
        renameSelectedRows(*operation);
}

void Tabela::table_ubaci(QString tekst, bool prefiksB, bool sufiksB, bool pozB, int pozicija)
{
    runOperation(talvero::insertOperation(tekst, prefiksB, sufiksB, pozB, pozicija));
}

void Tabela::table_serijalizovanje(
    int pocetnaVrednost, int inkrement, bool prefiksB, bool sufiksB, bool pozB, int pozicija)
{
    runOperation(talvero::serializationOperation(pocetnaVrednost, inkrement, prefiksB, sufiksB, pozB, pozicija));
}

void Tabela::table_zamena(QString nadji, QString zameni)
{
    runOperation(talvero::replaceOperation(nadji, zameni));
}

void Tabela::table_obrisi(bool tekstB, QString tekst, bool oddoB, int Od, int Do, bool DoKrajaB)
{
    runOperation(talvero::deleteOperation(tekstB, tekst, oddoB, Od, Do, DoKrajaB));
}

void Tabela::table_slova(bool svaVelikaB, bool svamalaB, bool psrVelikoB, bool invertB)
{
    runOperation(talvero::caseOperation(svaVelikaB, svamalaB, psrVelikoB, invertB));
}

QString Tabela::capitalizeEveryWord(QString text) const
{
    return talvero::capitalizeEveryWord(text);
}

QString Tabela::invertCase(QString text) const
{
    return talvero::invertCase(text);
}
