/*
 * Tests how a recipe, an ordered list of renaming steps, becomes one operation; how recipes are
 * written to and read from JSON; how bad recipe files are refused with a problem that names the
 * step and field; and how named recipes are kept in a folder. The helpers in the anonymous
 * namespace build listed files from short "folder/name" paths, run an operation's batch rule over
 * a whole list to get each file's name or outcome, and build recipe JSON that is one field away
 * from a good file. initTestCase makes the media files once, and only when readsWhatFilesHold() is
 * true. The field tests share those files through mediaFiles() and each begins with
 * SKIP_UNLESS_FILES_ARE_READ. QStandardPaths test mode is switched on before any test runs, so the
 * standard recipe folder is checked against the test location.
 */
#include "engine/operations.h"
#include "metadata/filevalues.h"
#include "names/nameparts.h"
#include "recipe/recipe.h"
#include "recipe/recipefile.h"
#include "recipe/recipefolder.h"
#include "recipe/recipetexts.h"
#include "tests/support/files.h"
#include "tests/support/mediafiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using talvero::CaseChange;
using talvero::Placement;
using talvero::Recipe;
using talvero::RecipeProblem;
using talvero::RecipeStep;
using Kind = talvero::RecipeProblem::Kind;

// Declaring these as Qt metatypes lets QTest::addColumn and QFETCH carry whole recipes and problem
// kinds as data rows.
Q_DECLARE_METATYPE(talvero::Recipe)
Q_DECLARE_METATYPE(talvero::RecipeProblem::Kind)

namespace {

// Listed files from paths "folder/name"; a folder's identity, where given as "folder=N", stands
// for the folder the list knows it by.
QList<talvero::ListedFile> listed(const QStringList& paths)
{
    // Each path gets a leading slash, so "a/p.txt" becomes "/a/p.txt" and its folder is "/a".
    QList<talvero::ListedFile> files;
    for (const QString& entry : paths) {
        talvero::ListedFile file;
        // indexOf gives -1 when there is no '=', and the file's folder identity is then left at
        // its default.
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals < 0) {
            file.path = QLatin1Char('/') + entry;
        } else {
            // "x/a.txt=7": the file in folder x, whose identity is 7.
            file.path = QLatin1Char('/') + entry.left(equals);
            // The device is always 1, so only the number after '=' tells folders apart.
            // "a/p.txt=1" and "link/q.txt=1" share one folder even though their paths differ.
            file.folder.known = true;
            file.folder.device = 1;
            // toULongLong gives 0 for text that is not a number, so a malformed identity still
            // counts as a folder.
            file.folder.inode = entry.mid(equals + 1).toULongLong();
        }
        files.append(file);
    }
    return files;
}

// What the operation makes of each file's name, in order: the new name, the old one where it
// leaves the file alone, or "refused" where it refuses the file.
QStringList namesBy(const talvero::Operation& operation, const QList<talvero::ListedFile>& files)
{
    // The rule is built once for the whole list, which lets per-folder counts and Auto widths see
    // every file. nullptr is the stop check; readingFieldsStops shows that a check asking to stop
    // leaves no rule.
    const talvero::NameRule rule = *operation.batchRule(files, nullptr);
    QStringList names;
    // The position passed to the rule is the file's row in the list, and numbering counts by it.
    for (int position = 0; position < int(files.size()); ++position) {
        const QString name = talvero::fileNameOf(files.at(position).path);
        const talvero::NewName answer = rule(name, position);
        // Every kind of refusal becomes the same "refused" here; outcomesBy tells the kinds apart.
        if (answer.refusal != talvero::Refusal::None)
            names.append(QStringLiteral("refused"));
        else
            names.append(answer.name.value_or(name));
    }
    return names;
}

// What the operation makes of each file's name, as namesBy, with the refusals of fields and of
// names told apart: "no field", "unreadable", "invalid name".
QStringList outcomesBy(const talvero::Operation& operation, const QList<talvero::ListedFile>& files)
{
    // If no rule is made, the result is an empty list, which no expected outcome list matches.
    const std::optional<talvero::NameRule> rule = operation.batchRule(files, nullptr);
    if (!rule)
        return {};
    QStringList outcomes;
    for (int position = 0; position < int(files.size()); ++position) {
        const QString name = talvero::fileNameOf(files.at(position).path);
        const talvero::NewName answer = (*rule)(name, position);
        switch (answer.refusal) {
        case talvero::Refusal::None:
            outcomes.append(answer.name.value_or(name));
            break;
        case talvero::Refusal::FieldNotHeld:
            outcomes.append(QStringLiteral("no field"));
            break;
        case talvero::Refusal::FieldUnreadable:
            outcomes.append(QStringLiteral("unreadable"));
            break;
        case talvero::Refusal::InvalidName:
            outcomes.append(QStringLiteral("invalid name"));
            break;
        // Any other refusal, such as one that is not about fields or an invalid name, shows as
        // "refused".
        default:
            outcomes.append(QStringLiteral("refused"));
            break;
        }
    }
    return outcomes;
}

// Wraps settings into a RecipeStep that is on unless enabled is false. The settings are moved in.
RecipeStep step(talvero::StepSettings settings, bool enabled = true)
{
    return RecipeStep {std::move(settings), enabled};
}

// Only start, increment, digits and perFolder are set. Placement and position keep the
// SerializationStep defaults, which stepDescription shows reading as a prefix.
talvero::SerializationStep numberingStep(int start, int increment, int digits, bool perFolder)
{
    talvero::SerializationStep settings;
    settings.start = start;
    settings.increment = increment;
    settings.digits = digits;
    settings.perFolder = perFolder;
    return settings;
}

// The recipe of the scans: underscores to blanks, every word capitalized, and a number of
// three digits in front, counted in each folder.
Recipe scansRecipe()
{
    // The steps run in this order. "x/scan_0001_final.png" becomes "scan 0001 final", then "Scan
    // 0001 Final", and finally "001Scan 0001 Final.png".
    return Recipe {{step(talvero::ReplaceStep {QStringLiteral("_"), QStringLiteral(" "), false}),
                    step(talvero::CaseStep {CaseChange::CapitalizeEveryWord}),
                    step(numberingStep(1, 1, 3, true))}};
}

// Every kind of step, with settings away from their defaults.
Recipe everyKindOfStep()
{
    // The Delete step is switched off, so round trips also check that "enabled" survives. The last
    // Insert has an empty text. The Serialization step uses the largest start and increment that a
    // file may hold.
    return Recipe {{
        step(talvero::InsertStep {QStringLiteral("Trip "), Placement::Position, 3}),
        step(talvero::ReplaceStep {QStringLiteral(R"(IMG_(\d+))"), QStringLiteral(R"(Photo \1)"), true}),
        step(talvero::DeleteStep {false, QStringLiteral("x"), 2, 5, true}, false),
        step(talvero::CaseStep {CaseChange::Invert}),
        step(talvero::SerializationStep {999999, 9999, Placement::Suffix, 7, talvero::autoDigits, true}),
        step(talvero::InsertStep {QString(), Placement::Suffix, 0}),
    }};
}

// The three top fields that a good recipe file holds. withTopField changes or removes one of them.
QJsonObject recipeObject(const QJsonArray& steps)
{
    return QJsonObject {{QStringLiteral("format"), QStringLiteral("Talvero recipe")},
                        {QStringLiteral("version"), 1},
                        {QStringLiteral("steps"), steps}};
}

// A Serialization step with all eight of its fields. withNumberingField changes or removes one of
// them.
QJsonObject serializationObject()
{
    return QJsonObject {{QStringLiteral("operation"), QStringLiteral("serialization")},
                        {QStringLiteral("enabled"), true},
                        {QStringLiteral("start"), 1},
                        {QStringLiteral("increment"), 1},
                        {QStringLiteral("placement"), QStringLiteral("prefix")},
                        {QStringLiteral("position"), 0},
                        {QStringLiteral("digits"), 3},
                        {QStringLiteral("perFolder"), true}};
}

// An Insert step as a recipe file holds it; fields, where given, says whether its text takes fields.
QJsonObject insertObject(const QString& text, std::optional<QJsonValue> fields = std::nullopt)
{
    // Without a fields argument, the object has no "fields" key, as in a recipe saved before steps
    // took fields.
    QJsonObject object {{QStringLiteral("operation"), QStringLiteral("insert")},
                        {QStringLiteral("enabled"), true},
                        {QStringLiteral("text"), text},
                        {QStringLiteral("placement"), QStringLiteral("prefix")},
                        {QStringLiteral("position"), 0}};
    if (fields)
        object.insert(QStringLiteral("fields"), *fields);
    return object;
}

QJsonObject replaceObject(const QString& search, const QString& replacement, bool regularExpression)
{
    return QJsonObject {{QStringLiteral("operation"), QStringLiteral("replace")},
                        {QStringLiteral("enabled"), true},
                        {QStringLiteral("search"), search},
                        {QStringLiteral("replacement"), replacement},
                        {QStringLiteral("regularExpression"), regularExpression}};
}

QByteArray json(const QJsonObject& object)
{
    // Compact output matters for the "cut short" row: dropping its last three bytes must leave
    // text that is not JSON.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A good recipe with one field of its serialization step changed, or removed where value is undefined.
QByteArray withNumberingField(const QString& field, const QJsonValue& value)
{
    // An Undefined QJsonValue cannot be stored, so it is used here to mean "remove the field".
    QJsonObject numbering = serializationObject();
    if (value.isUndefined())
        numbering.remove(field);
    else
        numbering.insert(field, value);
    // The numbering step sits at index 1, after a Replace step. Problems therefore report step 1,
    // while problemText counts from 1 and says "step 2".
    return json(recipeObject({replaceObject(QStringLiteral("_"), QStringLiteral(" "), false), numbering}));
}

QByteArray withTopField(const QString& field, const QJsonValue& value)
{
    // The recipe has one Serialization step. Problems found here are at the top, so they carry
    // step -1.
    QJsonObject recipe = recipeObject({serializationObject()});
    if (value.isUndefined())
        recipe.remove(field);
    else
        recipe.insert(field, value);
    return json(recipe);
}

} // namespace

// Each private slot is a QTest test function, and a slot ending in _data supplies the rows that
// the slot of the same name runs once for each.
class TestRecipe : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before any other test.
    void initTestCase();

    void numberText_data();
    void numberText();
    void numbering_data();
    void numbering();
    void numberingWithoutOptionsIsTodays();

    void stepsWorkOnWhatTheStepBeforeMade();
    void recipeEqualsItsOperationsOneAfterAnother();
    void stepsSwitchedOffDoNothing();
    void firstRefusingStepRefusesTheFile();
    void unusableStepIsNamed();
    void bareExtensionIsJudgedOnTheLastName();
    void scansBecomeInvoices();

    void fieldSteps_data();
    void fieldSteps();
    void fieldsAreReadOnceForEveryStep();
    void readingFieldsStops();
    void stepWithABadFieldTextIsNamed();
    void fileWithoutFieldsReadsAsFieldsOff();

    void roundTrip_data();
    void roundTrip();
    void badFileIsRefused_data();
    void badFileIsRefused();
    void problemNamesTheField_data();
    void problemNamesTheField();
    void hugeFilesAreRefusedUnread();
    void unreadableFiles();

    void stepDescription_data();
    void stepDescription();

    void savedRecipes();
    void recipeNames_data();
    void recipeNames();

private:
    // A tagged song, a photo with its date taken and camera, a song without tags, a text file,
    // and a text file named as a photo, in that order.
    QList<talvero::ListedFile> mediaFiles() const;

    // Holds the media files for the whole run. QTemporaryDir removes the folder when the test
    // object is destroyed.
    QTemporaryDir media;
};

void TestRecipe::initTestCase()
{
    // Test mode points QStandardPaths at test locations, which savedRecipes relies on when it
    // compares standardPath.
    QStandardPaths::setTestModeEnabled(true);
    // Every later file is made inside this folder, so it must exist.
    QVERIFY(media.isValid());
    // When what files hold cannot be read, no media files are made. The field tests skip in that
    // case and never ask for them.
    if (!talvero::metadata::readsWhatFilesHold())
        return;
    // The track is "7/12". The rows in fieldSteps expect "{track:2}" to give "07", so only the
    // number before the slash is used.
    QVERIFY(testsupport::makeSong(media.filePath(QStringLiteral("song.mp3")),
                                  {{QStringLiteral("artist"), QStringLiteral("Ana")},
                                   {QStringLiteral("title"), QStringLiteral("Sea")},
                                   {QStringLiteral("track"), QStringLiteral("7/12")}}));
    // The camera model holds a slash. "a plain replacement with the camera" expects an underscore
    // in its place in the new name.
    QVERIFY(
        testsupport::makePhoto(media.filePath(QStringLiteral("photo.jpg")),
                               {{QStringLiteral("Exif.Photo.DateTimeOriginal"), QStringLiteral("2025:07:14 10:32:11")},
                                {QStringLiteral("Exif.Image.Model"), QStringLiteral("DX/100")}}));
    // A song with no tags, so every field asked of it is "no field".
    QVERIFY(testsupport::makeSong(media.filePath(QStringLiteral("untagged.mp3"))));
    testsupport::createFiles(media.path(), {QStringLiteral("notes.txt")});
    // This file has a photo's extension but holds plain words. Its fields come out as "unreadable"
    // rather than "no field".
    QFile fake(media.filePath(QStringLiteral("fake.jpg")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    // QFile::write returns the number of bytes written, or -1 on failure. The file is closed when
    // fake goes out of scope.
    QVERIFY(fake.write("just some words, no picture\n") > 0);
}

QList<talvero::ListedFile> TestRecipe::mediaFiles() const
{
    QList<talvero::ListedFile> files;
    // The order here fixes the order of every outcome list in fieldSteps. The folder identity is
    // left empty.
    for (const char* name : {"song.mp3", "photo.jpg", "untagged.mp3", "notes.txt", "fake.jpg"})
        files.append(talvero::ListedFile {media.filePath(QLatin1String(name)), {}});
    return files;
}

void TestRecipe::numberText_data()
{
    // digits is a least width: numbers are padded with zeros up to it and never cut below it.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");

    QTest::addRow("1, one digit") << 1 << 1 << "1";
    QTest::addRow("7, two digits, as ever") << 7 << 2 << "07";
    QTest::addRow("120, two digits: never cut") << 120 << 2 << "120";
    QTest::addRow("1, three digits") << 1 << 3 << "001";
    QTest::addRow("120, three digits") << 120 << 3 << "120";
    QTest::addRow("1234, three digits: never cut") << 1234 << 3 << "1234";
    QTest::addRow("0, ten digits") << 0 << 10 << "0000000000";
    // INT_MAX has exactly ten digits, so no padding is added.
    QTest::addRow("the top, ten digits") << INT_MAX << 10 << "2147483647";
    // The sign goes before the zeros and is not counted as a digit: -5 with three digits becomes
    // "-005".
    QTest::addRow("negative, sign first") << -5 << 3 << "-005";
}

void TestRecipe::numberText()
{
    QFETCH(int, value);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QCOMPARE(talvero::numberText(value, digits), text);
}

void TestRecipe::numbering_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("perFolder");
    QTest::addColumn<QStringList>("names");

    // The two folders are interleaved, so per-folder counts must follow row order within each
    // folder. Folder a gets p, q and s as 1, 2, 3, and folder b gets r and t as 1, 2.
    const QStringList twoFolders {"a/p.txt", "a/q.txt", "b/r.txt", "a/s.txt", "b/t.txt"};
    QTest::addRow("one count, two digits")
        << twoFolders << 1 << 1 << 2 << false << QStringList {"01p.txt", "02q.txt", "03r.txt", "04s.txt", "05t.txt"};
    QTest::addRow("per folder, in row order")
        << twoFolders << 1 << 1 << 2 << true << QStringList {"01p.txt", "02q.txt", "01r.txt", "03s.txt", "02t.txt"};
    // Counting from 0 by 5 per folder gives 0, 5, 10 in folder a and 0, 5 in folder b.
    QTest::addRow("per folder, three digits, from 0 by 5")
        << twoFolders << 0 << 5 << 3 << true
        << QStringList {"000p.txt", "005q.txt", "000r.txt", "010s.txt", "005t.txt"};
    // With one digit the width grows with the number: 8, 9, 10, 11, 12.
    QTest::addRow("one digit") << twoFolders << 8 << 1 << 1 << false
                               << QStringList {"8p.txt", "9q.txt", "10r.txt", "11s.txt", "12t.txt"};
    // The last number is 12, which has two digits, so 8 and 9 are padded to "08" and "09".
    QTest::addRow("Auto: the width of the last number")
        << twoFolders << 8 << 1 << talvero::autoDigits << false
        << QStringList {"08p.txt", "09q.txt", "10r.txt", "11s.txt", "12t.txt"};
    QTest::addRow("Auto, one digit is enough") << twoFolders << 1 << 1 << talvero::autoDigits << false
                                               << QStringList {"1p.txt", "2q.txt", "3r.txt", "4s.txt", "5t.txt"};
    // The largest number of a count per folder is that of the folder with the most files.
    QTest::addRow("Auto per folder") << twoFolders << 98 << 1 << talvero::autoDigits << true
                                     << QStringList {"098p.txt", "099q.txt", "98r.txt", "100s.txt", "99t.txt"}
                                            .replaceInStrings(QStringLiteral("98r"), QStringLiteral("098r"))
                                            .replaceInStrings(QStringLiteral("99t"), QStringLiteral("099t"));
    // 999999 + 9999 = 1009998 has seven digits, so the start is padded to "0999999".
    QTest::addRow("Auto, the largest start")
        << QStringList {"a/x.txt", "a/y.txt"} << 999999 << 9999 << talvero::autoDigits << false
        << QStringList {"0999999x.txt", "1009998y.txt"};
    // A single file numbered 5 needs just one digit under Auto.
    QTest::addRow("one file, Auto") << QStringList {"a/x.txt"} << 5 << 1 << talvero::autoDigits << true
                                    << QStringList {"5x.txt"};
    // The folder is known by what it is: two spellings of one folder count together, and two
    // folders of one spelling (where the list knows them apart) count apart.
    QTest::addRow("one folder, two spellings") << QStringList {"a/p.txt=1", "link/q.txt=1", "b/r.txt=2"} << 1 << 1 << 2
                                               << true << QStringList {"01p.txt", "02q.txt", "01r.txt"};
    // A name without an extension still takes the number in front, padded to ten digits.
    QTest::addRow("ten digits") << QStringList {"a/x"} << 42 << 1 << 10 << false << QStringList {"0000000042x"};
}

void TestRecipe::numbering()
{
    QFETCH(QStringList, files);
    QFETCH(int, start);
    QFETCH(int, increment);
    QFETCH(int, digits);
    QFETCH(bool, perFolder);
    QFETCH(QStringList, names);

    // The arguments are start, increment, three placement flags and a position, then digits and
    // perFolder. These flags put the number in front, as the expected names show.
    const auto operation = talvero::serializationOperation(start, increment, true, false, false, 0, digits, perFolder);
    QVERIFY(operation);
    QCOMPARE(namesBy(*operation, listed(files)), names);
    // The same settings as a step of a recipe.
    const auto recipe = talvero::recipeOperation(
        Recipe {{step(talvero::SerializationStep {start, increment, Placement::Prefix, 0, digits, perFolder})}});
    QVERIFY(recipe);
    QCOMPARE(namesBy(*recipe, listed(files)), names);
}

// The defaults (two digits, one count) are the Serialization of every earlier version.
void TestRecipe::numberingWithoutOptionsIsTodays()
{
    // Three files in two folders, one of them without an extension.
    const QList<talvero::ListedFile> files = listed({"a/x.txt", "b/y.txt", "a/README"});
    for (int start : {0, 1, 8, 95, 999999}) {
        for (int increment : {0, 1, 5, 9999}) {
            // The short call, without digits or perFolder, must match the long call that passes
            // defaultDigits and no per-folder count.
            const auto defaults = talvero::serializationOperation(start, increment, false, true, false, 0);
            const auto explicitly = talvero::serializationOperation(
                start, increment, false, true, false, 0, talvero::defaultDigits, false);
            QStringList expected;
            for (int k = 0; k < int(files.size()); ++k) {
                // One count across all folders, taken by row: start 95 with increment 5 gives 95,
                // 100, 105.
                const int value = start + k * increment;
                // Only numbers below 10 get a leading zero. 8 becomes "08", 95 stays "95", and an
                // increment of 0 gives the same number to every file.
                const QString number = value <= 9 ? QLatin1Char('0') + QString::number(value) : QString::number(value);
                // The expected name is built by inserting the number as a suffix at position 0.
                expected.append(
                    talvero::insertedName(talvero::fileNameOf(files.at(k).path), number, Placement::Suffix, 0));
            }
            QCOMPARE(namesBy(*defaults, files), expected);
            QCOMPARE(namesBy(*explicitly, files), expected);
        }
    }
}

void TestRecipe::stepsWorkOnWhatTheStepBeforeMade()
{
    const auto operation = talvero::recipeOperation(scansRecipe());
    QVERIFY(operation);
    QCOMPARE(operation->kind, talvero::OperationKind::Recipe);
    // Folder x is counted 001 and 002, and folder y is counted 001. "SCAN_B" becomes "Scan B",
    // while ".PNG" keeps its case, so the case step leaves the extension alone.
    QCOMPARE(namesBy(*operation, listed({"x/scan_0001_final.png", "y/my_scan.PNG", "x/SCAN_B.png"})),
             (QStringList {"001Scan 0001 Final.png", "001My Scan.PNG", "002Scan B.png"}));
}

// A recipe renames each file as its steps would, pressed one after the other on the names
// each press left.
void TestRecipe::recipeEqualsItsOperationsOneAfterAnother()
{
    const Recipe recipe = everyKindOfStep();
    const QList<talvero::ListedFile> files
        = listed({"a/IMG_0042.JPG", "a/IMG_7.jpeg", "b/holiday x.txt", "b/README", "a/.profile", "b/a.b.c"});
    // Starts from the bare names. After each step it holds the names that step made.
    QStringList byPresses;
    for (const talvero::ListedFile& file : files)
        byPresses.append(talvero::fileNameOf(file.path));
    for (const RecipeStep& each : recipe.steps) {
        // A switched-off step is skipped here, just as the recipe skips it.
        if (!each.enabled)
            continue;
        // Each file keeps its folder and takes the name the last step made. This keeps per-folder
        // numbering and folder identity as the recipe sees them.
        QList<talvero::ListedFile> renamed = files;
        for (int i = 0; i < int(files.size()); ++i)
            renamed[i].path = talvero::directoryOf(files.at(i).path) + QLatin1Char('/') + byPresses.at(i);
        // Each step's own operation runs over the whole list, so its numbering sees every file at
        // once.
        byPresses = namesBy(each.operation(), renamed);
    }
    const auto operation = talvero::recipeOperation(recipe);
    QVERIFY(operation);
    // The recipe applied to the original names must land on the same names as the steps applied
    // one after another.
    QCOMPARE(namesBy(*operation, files), byPresses);
}

void TestRecipe::stepsSwitchedOffDoNothing()
{
    Recipe recipe = scansRecipe();
    // With the case step off, "a/my_scan.png" becomes "my scan.png" and then "001my scan.png".
    recipe.steps[1].enabled = false;
    QCOMPARE(namesBy(*talvero::recipeOperation(recipe), listed({"a/my_scan.png"})), QStringList {"001my scan.png"});
    // A recipe counts as used while at least one step is on.
    QVERIFY(recipe.isUsed());

    for (RecipeStep& each : recipe.steps)
        each.enabled = false;
    // With every step off, the recipe is unused and no operation is made from it. The same holds
    // for a recipe with no steps.
    QVERIFY(!recipe.isUsed());
    QVERIFY(!talvero::recipeOperation(recipe));
    QVERIFY(!talvero::recipeOperation(Recipe()));
}

void TestRecipe::firstRefusingStepRefusesTheFile()
{
    // A reference to a group the pattern lacks leaves a backslash, which no name may hold; the
    // step after would take it away again, but the file is refused where it was made.
    const Recipe recipe {{step(talvero::ReplaceStep {QStringLiteral("a"), QStringLiteral(R"(\5)"), true}),
                          step(talvero::ReplaceStep {QStringLiteral(R"(\\)"), QStringLiteral("b"), true})}};
    const auto operation = talvero::recipeOperation(recipe);
    QVERIFY(operation);
    // "a.txt" is refused at the first step. "c.txt" has no "a", so neither step touches it.
    QCOMPARE(namesBy(*operation, listed({"d/a.txt", "d/c.txt"})), (QStringList {"refused", "c.txt"}));
}

void TestRecipe::unusableStepIsNamed()
{
    Recipe recipe = scansRecipe();
    // The unusable step goes in at index 1, so errorStep counts from 0 and points at it. The later
    // steps move down by one.
    recipe.steps.insert(1, step(talvero::ReplaceStep {QStringLiteral("(unclosed"), QString(), true}));
    const auto operation = talvero::recipeOperation(recipe);
    QVERIFY(operation);
    // An operation is still made, and it carries the pattern's error rather than being empty.
    QVERIFY(operation->error);
    QCOMPARE(operation->errorStep, 1);
    QCOMPARE(operation->error->pattern, QStringLiteral("(unclosed"));

    // Switched off, it keeps the recipe from nothing.
    recipe.steps[1].enabled = false;
    // A switched-off step is not compiled, so its bad pattern no longer counts against the recipe.
    QVERIFY(!talvero::recipeOperation(recipe)->error);
}

// A step may leave nothing before the extension for the next step to fill; a recipe whose last
// step leaves it so is refused as the operation alone is.
void TestRecipe::bareExtensionIsJudgedOnTheLastName()
{
    // Deletes by position from 0 to the end, which removes the whole name before the extension.
    const RecipeStep deleteAll = step(talvero::DeleteStep {false, QString(), 0, 1, true});
    const RecipeStep prefix = step(talvero::InsertStep {QStringLiteral("x"), Placement::Prefix, 0});
    const QList<talvero::ListedFile> files = listed({"d/abc.txt", "d/x.y.z"});
    // On its own, the delete leaves only ".txt", which is refused.
    QCOMPARE(namesBy(deleteAll.operation(), files), (QStringList {"refused", "refused"}));
    QCOMPARE(namesBy(*talvero::recipeOperation(Recipe {{deleteAll}}), files), (QStringList {"refused", "refused"}));
    // The prefix fills the bare extension afterwards. "x.y.z" ends as "x.z", so only the part
    // after the last dot is kept as the extension.
    QCOMPARE(namesBy(*talvero::recipeOperation(Recipe {{deleteAll, prefix}}), files), (QStringList {"x.txt", "x.z"}));
    // In this order the delete also removes the "x", and the bare extension stands as the final
    // name.
    QCOMPARE(namesBy(*talvero::recipeOperation(Recipe {{prefix, deleteAll}}), files),
             (QStringList {"refused", "refused"}));
}

// The example README gives: 120 scans become invoices numbered with three digits.
void TestRecipe::scansBecomeInvoices()
{
    QStringList scans;
    QStringList invoices;
    for (int i = 1; i <= 120; ++i) {
        // The scans are "d/scan_0001.png" to "d/scan_0120.png", all in one folder.
        scans.append(QStringLiteral("d/scan_%1.png").arg(i, 4, 10, QLatin1Char('0')));
        invoices.append(QStringLiteral("Invoice %1.png").arg(i, 3, 10, QLatin1Char('0')));
    }
    // Three digits and Auto must agree, because the last number, 120, has three digits.
    for (const int digits : {3, talvero::autoDigits}) {
        // The whole name is deleted, "Invoice " is put in its place, and the number goes last:
        // "Invoice 001.png".
        const Recipe recipe {{step(talvero::DeleteStep {false, QString(), 0, 1, true}),
                              step(talvero::InsertStep {QStringLiteral("Invoice "), Placement::Prefix, 0}),
                              step(talvero::SerializationStep {1, 1, Placement::Suffix, 0, digits, false})}};
        QCOMPARE(namesBy(*talvero::recipeOperation(recipe), listed(scans)), invoices);
    }
}

// Steps whose texts take fields, on the files of mediaFiles(): the fields are read for each file
// and put into its name where the step puts its text; a file without the field is refused for
// the whole recipe, with the field's reason.
void TestRecipe::fieldSteps_data()
{
    QTest::addColumn<Recipe>("recipe");
    QTest::addColumn<QStringList>("outcomes");

    // Shared by several rows. Whether it comes before or after a field step decides whether the
    // field's value is upper-cased.
    const RecipeStep upperCase = step(talvero::CaseStep {CaseChange::Upper});
    // The song's track gives "07 ", and upper case then changes only its name. The other four
    // files have no track.
    QTest::addRow("track, then upper case")
        << Recipe {{step(talvero::InsertStep {QStringLiteral("{track:2} "), Placement::Prefix, 0, true}), upperCase}}
        << QStringList {"07 SONG.mp3", "no field", "no field", "no field", "no field"};
    // Upper case comes first, so the track inserted afterwards as " 7" is left as it is.
    QTest::addRow("upper case, then track as suffix")
        << Recipe {{upperCase, step(talvero::InsertStep {QStringLiteral(" {track}"), Placement::Suffix, 0, true})}}
        << QStringList {"SONG 7.mp3", "no field", "no field", "no field", "no field"};
    // With fields off, the braces are plain text, and the upper-case step changes them along with
    // the name.
    QTest::addRow("fields off keep the braces")
        << Recipe {{step(talvero::InsertStep {QStringLiteral("{track} "), Placement::Prefix, 0, false}), upperCase}}
        << QStringList {"{TRACK} SONG.mp3",
                        "{TRACK} PHOTO.jpg",
                        "{TRACK} UNTAGGED.mp3",
                        "{TRACK} NOTES.txt",
                        "{TRACK} FAKE.jpg"};
    // The pattern replaces the whole name with the date taken. The number counts rows, refused
    // ones included, so the photo in row 1 gets "002".
    QTest::addRow("date taken by a pattern, then numbered")
        << Recipe {{step(talvero::ReplaceStep {
                        QStringLiteral("^.*$"), QStringLiteral("{taken:yyyy-MM-dd HH.mm.ss} "), true, true}),
                    step(talvero::SerializationStep {1, 1, Placement::Suffix, 0, 3, false})}}
        << QStringList {"no field", "2025-07-14 10.32.11 002.jpg", "no field", "no field", "unreadable"};
    // The name becomes the song's title, and then its track and artist go in front.
    QTest::addRow("title by a pattern, then track and artist")
        << Recipe {{step(talvero::ReplaceStep {QStringLiteral("^.*$"), QStringLiteral("{title}"), true, true}),
                    step(talvero::InsertStep {QStringLiteral("{track:2} {artist} - "), Placement::Prefix, 0, true})}}
        << QStringList {"07 Ana - Sea.mp3", "no field", "no field", "no field", "no field"};
    // Only the photo holds "photo", yet the other files are still refused for the missing model,
    // so fields are read whether or not the search matches. The delete then removes the blank the
    // replacement left.
    QTest::addRow("a plain replacement with the camera")
        << Recipe {{step(talvero::ReplaceStep {QStringLiteral("photo"), QStringLiteral("{model} "), false, true}),
                    step(talvero::DeleteStep {true, QStringLiteral(" "), 0, 1, false})}}
        << QStringList {"no field", "DX_100.jpg", "no field", "no field", "unreadable"};
    // A switched-off field step reads no file, so no file is refused.
    QTest::addRow("a step switched off reads nothing")
        << Recipe {{step(talvero::InsertStep {QStringLiteral("{taken} "), Placement::Prefix, 0, true}, false),
                    upperCase}}
        << QStringList {"SONG.mp3", "PHOTO.jpg", "UNTAGGED.mp3", "NOTES.txt", "FAKE.jpg"};
    // The song holds both fields, but the colon typed between them leaves a name that no file may
    // have.
    QTest::addRow("a colon typed between fields")
        << Recipe {{step(talvero::InsertStep {QStringLiteral("{track}:{artist} "), Placement::Prefix, 0, true})}}
        << QStringList {"invalid name", "no field", "no field", "no field", "no field"};
}

void TestRecipe::fieldSteps()
{
    SKIP_UNLESS_FILES_ARE_READ();
    QFETCH(Recipe, recipe);
    QFETCH(QStringList, outcomes);
    // The recipe is given a store for what is read from the files.
    const auto operation = talvero::recipeOperation(recipe, std::make_shared<talvero::metadata::FileValues>());
    QVERIFY(operation);
    // A recipe whose field texts are all good renames something.
    QVERIFY(!operation->renamesNothing());
    QCOMPARE(outcomesBy(*operation, mediaFiles()), outcomes);
}

// However many steps take fields, each file is read once, for all of their fields, and counted
// once in the progress.
void TestRecipe::fieldsAreReadOnceForEveryStep()
{
    SKIP_UNLESS_FILES_ARE_READ();
    const Recipe recipe {{step(talvero::InsertStep {QStringLiteral("{artist} "), Placement::Prefix, 0, true}),
                          step(talvero::ReplaceStep {QStringLiteral("song"), QStringLiteral("{title}"), false, true}),
                          step(talvero::InsertStep {QStringLiteral(" {track:3}"), Placement::Suffix, 0, true})}};
    const auto values = std::make_shared<talvero::metadata::FileValues>();
    const auto operation = talvero::recipeOperation(recipe, values);
    // Any step with fields makes the operation read files.
    QVERIFY(operation && operation->readsFiles());
    // There is one field text for each of the three field steps.
    QCOMPARE(operation->fieldTexts.size(), 3);
    const QList<talvero::ListedFile> files = mediaFiles();
    // Passed as the third argument to batchRule, it counts the files read. It must end at the
    // number of files, not three times that.
    std::atomic<qsizetype> done {0};
    const std::optional<talvero::NameRule> rule = operation->batchRule(files, nullptr, &done);
    QVERIFY(rule);
    QCOMPARE(done.load(), files.size());
    // The song takes its artist in front, its title in place of "song", and its track with three
    // digits at the end.
    QCOMPARE((*rule)(QStringLiteral("song.mp3"), 0).name, QStringLiteral("Ana Sea 007.mp3"));
    // What was read is kept in the store the recipe was given, for the rename after the preview.
    QVERIFY(values->keptCount() > 0);

    // Without fields, a recipe reads nothing.
    QVERIFY(!talvero::recipeOperation(scansRecipe(), values)->readsFiles());
}

void TestRecipe::readingFieldsStops()
{
    SKIP_UNLESS_FILES_ARE_READ();
    const Recipe recipe {{step(talvero::InsertStep {QStringLiteral("{taken} "), Placement::Prefix, 0, true})}};
    const auto operation = talvero::recipeOperation(recipe);
    QVERIFY(operation);
    // A stop check that answers yes at once leaves no rule at all.
    QVERIFY(!operation->batchRule(mediaFiles(), [] { return true; }));
}

void TestRecipe::stepWithABadFieldTextIsNamed()
{
    Recipe recipe = scansRecipe();
    // The unclosed field text goes in at index 2, between the case step and the numbering.
    recipe.steps.insert(2, step(talvero::InsertStep {QStringLiteral("{taken "), Placement::Prefix, 0, true}));
    const auto operation = talvero::recipeOperation(recipe);
    QVERIFY(operation);
    // The operation is made with the error, but it renames nothing and reads no file, and its kind
    // stays Recipe.
    QVERIFY(operation->renamesNothing());
    QVERIFY(!operation->readsFiles());
    QCOMPARE(operation->kind, talvero::OperationKind::Recipe);
    QCOMPARE(operation->errorStep, 2);
    QVERIFY(operation->fieldError);
    QCOMPARE(operation->fieldError->problem, talvero::metadata::TemplateError::Unclosed);

    // The same text with fields off is plain text, and the braces stay in the names.
    std::get<talvero::InsertStep>(recipe.steps[2].settings).fields = false;
    QVERIFY(!talvero::recipeOperation(recipe)->renamesNothing());
}

// Recipes saved before steps took fields have no "fields": their texts are plain, braces and all.
void TestRecipe::fileWithoutFieldsReadsAsFieldsOff()
{
    // Neither step has a "fields" key.
    const talvero::RecipeReading read = talvero::readRecipe(
        json(recipeObject({insertObject(QStringLiteral("{taken} ")),
                           replaceObject(QStringLiteral("z"), QStringLiteral("{artist}"), false)})));
    // When reading fails, the problem's text is shown in the failure message.
    QVERIFY2(read.recipe, read.problem ? qPrintable(talvero::problemText(*read.problem)) : "");
    QCOMPARE(read.recipe->steps.size(), 2);
    QVERIFY(!std::get<talvero::InsertStep>(read.recipe->steps.at(0).settings).fields);
    QVERIFY(!std::get<talvero::ReplaceStep>(read.recipe->steps.at(1).settings).fields);
    // The insert gives "{taken} z", and the plain replacement then turns the "z" into "{artist}".
    // Both braces stay as typed.
    QCOMPARE(namesBy(*talvero::recipeOperation(*read.recipe), listed({"d/z.txt"})),
             QStringList {"{taken} {artist}.txt"});

    // Written again, the file says so.
    const QJsonObject written = QJsonDocument::fromJson(talvero::recipeJson(*read.recipe)).object();
    // Every step written back holds "fields": false.
    for (const QJsonValue& each : written.value(QStringLiteral("steps")).toArray())
        QCOMPARE(each.toObject().value(QStringLiteral("fields")), QJsonValue(false));
}

void TestRecipe::roundTrip_data()
{
    QTest::addColumn<Recipe>("recipe");
    QTest::addRow("the scans") << scansRecipe();
    QTest::addRow("every kind of step") << everyKindOfStep();
    QTest::addRow("no step") << Recipe();
    // Texts in several scripts, with a tab, quotes and backslashes, must come back exactly as they
    // were.
    QTest::addRow("texts of every script, a tab, quotes and backslashes")
        << Recipe {{step(talvero::InsertStep {QStringLiteral("Ђурђевдан ß 'x' 😀\t"), Placement::Prefix, 0}),
                    step(talvero::ReplaceStep {QStringLiteral(R"(\"(.*)\\)"), QStringLiteral(R"(\1 ')"), true})}};
    // A pattern that does not compile is still written and read back. Only making an operation
    // from it records the error, as unusableStepIsNamed shows.
    QTest::addRow("a pattern that does not compile")
        << Recipe {{step(talvero::ReplaceStep {QStringLiteral("(x"), QString(), true})}};
    // The field steps include one switched off and a text with doubled braces. Their settings must
    // survive as given.
    QTest::addRow("steps with fields") << Recipe {
        {step(talvero::InsertStep {QStringLiteral("{taken:yyyy-MM-dd HH:mm} "), Placement::Prefix, 0, true}),
         step(talvero::ReplaceStep {
             QStringLiteral("^(.*)$"), QStringLiteral(R"({track:2} {artist|albumartist} \1)"), true, true}),
         step(talvero::ReplaceStep {QStringLiteral("a"), QStringLiteral("{title:20}"), false, true}, false),
         step(talvero::InsertStep {QStringLiteral("{{x}}"), Placement::Suffix, 0, true})}};
    // A field name that no file holds is kept as written.
    QTest::addRow("a text with fields that is none")
        << Recipe {{step(talvero::InsertStep {QStringLiteral("{nofield} "), Placement::Prefix, 0, true})}};
}

void TestRecipe::roundTrip()
{
    QFETCH(Recipe, recipe);
    // The first trip goes through bytes in memory.
    const talvero::RecipeReading read = talvero::readRecipe(talvero::recipeJson(recipe));
    QVERIFY2(!read.problem, read.problem ? qPrintable(talvero::problemText(*read.problem)) : "");
    QVERIFY(read.recipe);
    QCOMPARE(*read.recipe, recipe);

    // The second trip goes through a file in a temporary folder, which must read back equal too.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exported.json"));
    QString error;
    // On failure, writeRecipeFile fills error, and that becomes the failure message.
    QVERIFY2(talvero::writeRecipeFile(path, recipe, &error), qPrintable(error));
    const talvero::RecipeReading fromFile = talvero::readRecipeFile(path);
    QVERIFY(fromFile.recipe);
    QCOMPARE(*fromFile.recipe, recipe);
}

void TestRecipe::badFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("field");

    // Marks a field to be removed; see withNumberingField.
    const auto undefined = QJsonValue(QJsonValue::Undefined);
    // A step of -1 means the problem is not in a step, and an empty field means it names no field.
    QTest::addRow("empty file") << QByteArray() << Kind::NotJson << -1 << "";
    QTest::addRow("not JSON") << QByteArray("Replace _ with blank") << Kind::NotJson << -1 << "";
    // Dropping the last three bytes of a good file leaves it unfinished as JSON.
    QTest::addRow("cut short") << withTopField(QStringLiteral("version"), 1).chopped(3) << Kind::NotJson << -1 << "";
    QTest::addRow("a list at the top") << QByteArray("[1, 2]") << Kind::NotARecipe << -1 << "";
    // JSON without "format" is not a recipe, and the problem names "format".
    QTest::addRow("another program's JSON")
        << QByteArray(R"({"name": "x", "version": 1})") << Kind::NotARecipe << -1 << "format";
    QTest::addRow("another format") << withTopField(QStringLiteral("format"), QStringLiteral("Other recipe"))
                                    << Kind::NotARecipe << -1 << "format";
    QTest::addRow("no version") << withTopField(QStringLiteral("version"), undefined) << Kind::Missing << -1
                                << "version";
    QTest::addRow("newer version") << withTopField(QStringLiteral("version"), 2) << Kind::NewerVersion << -1
                                   << "version";
    // Version 0 is out of range, while 2 is newer than the reader knows.
    QTest::addRow("version 0") << withTopField(QStringLiteral("version"), 0) << Kind::OutOfRange << -1 << "version";
    // A version given as text, or as 1.5, is the wrong type, not out of range.
    QTest::addRow("version as text") << withTopField(QStringLiteral("version"), QStringLiteral("1")) << Kind::WrongType
                                     << -1 << "version";
    QTest::addRow("version 1.5") << withTopField(QStringLiteral("version"), 1.5) << Kind::WrongType << -1 << "version";
    QTest::addRow("no steps") << withTopField(QStringLiteral("steps"), undefined) << Kind::Missing << -1 << "steps";
    QTest::addRow("steps not a list") << withTopField(QStringLiteral("steps"), QJsonObject()) << Kind::WrongType << -1
                                      << "steps";
    QTest::addRow("unknown field at the top")
        << withTopField(QStringLiteral("author"), QStringLiteral("me")) << Kind::UnknownField << -1 << "author";
    // Steps are counted from 0, so the number, which is the second element, is step 1.
    QTest::addRow("a step that is a number")
        << json(recipeObject({serializationObject(), 7})) << Kind::WrongType << 1 << "";
    QTest::addRow("unknown operation") << json(
        recipeObject({serializationObject(), QJsonObject {{"operation", "shuffle"}, {"enabled", true}}}))
                                       << Kind::UnknownValue << 1 << "operation";
    // The step with no operation is the only one, at step 0.
    QTest::addRow("no operation") << json(recipeObject({QJsonObject {{"enabled", true}}})) << Kind::Missing << 0
                                  << "operation";
    QTest::addRow("field of another operation")
        << withNumberingField(QStringLiteral("search"), QStringLiteral("x")) << Kind::UnknownField << 1 << "search";
    QTest::addRow("misspelt field") << withNumberingField(QStringLiteral("digts"), 3) << Kind::UnknownField << 1
                                    << "digts";
    QTest::addRow("no digits") << withNumberingField(QStringLiteral("digits"), undefined) << Kind::Missing << 1
                               << "digits";
    // 11 is past the top of the range, which problemNamesTheField gives as 0 to 10.
    QTest::addRow("11 digits") << withNumberingField(QStringLiteral("digits"), 11) << Kind::OutOfRange << 1 << "digits";
    QTest::addRow("negative digits") << withNumberingField(QStringLiteral("digits"), -1) << Kind::OutOfRange << 1
                                     << "digits";
    // A file allows a start of at most 999,999, the largest start that everyKindOfStep uses.
    QTest::addRow("start past 999,999") << withNumberingField(QStringLiteral("start"), 1000000) << Kind::OutOfRange << 1
                                        << "start";
    // 1e300 is a number, so it is out of range rather than of the wrong type.
    QTest::addRow("start of 1e300") << withNumberingField(QStringLiteral("start"), 1e300) << Kind::OutOfRange << 1
                                    << "start";
    // A file refuses increment 0, although numberingWithoutOptionsIsTodays builds operations with
    // it.
    QTest::addRow("increment 0") << withNumberingField(QStringLiteral("increment"), 0) << Kind::OutOfRange << 1
                                 << "increment";
    QTest::addRow("increment past 9,999")
        << withNumberingField(QStringLiteral("increment"), 10000) << Kind::OutOfRange << 1 << "increment";
    // Position 100 is out of range.
    QTest::addRow("position 100") << withNumberingField(QStringLiteral("position"), 100) << Kind::OutOfRange << 1
                                  << "position";
    QTest::addRow("unknown placement") << withNumberingField(QStringLiteral("placement"), QStringLiteral("middle"))
                                       << Kind::UnknownValue << 1 << "placement";
    QTest::addRow("per folder as text") << withNumberingField(QStringLiteral("perFolder"), QStringLiteral("yes"))
                                        << Kind::WrongType << 1 << "perFolder";
    QTest::addRow("enabled as a number") << withNumberingField(QStringLiteral("enabled"), 1) << Kind::WrongType << 1
                                         << "enabled";
    // A plain search may not hold a slash.
    QTest::addRow("a slash in a plain search")
        << json(recipeObject({replaceObject(QStringLiteral("a/b"), QString(), false)})) << Kind::ForbiddenCharacter << 0
        << "search";
    // A plain replacement may not hold a backslash, although a pattern's replacement may use "\1",
    // as the round trips show.
    QTest::addRow("a backslash in a plain replacement")
        << json(recipeObject({replaceObject(QStringLiteral("a"), QStringLiteral(R"(\1)"), false)}))
        << Kind::ForbiddenCharacter << 0 << "replacement";
    // A colon is refused even in a pattern's replacement.
    QTest::addRow("a colon in a pattern's replacement")
        << json(recipeObject({replaceObject(QStringLiteral("a"), QStringLiteral("b:c"), true)}))
        << Kind::ForbiddenCharacter << 0 << "replacement";
    QTest::addRow("a line break in a pattern")
        << json(recipeObject({replaceObject(QStringLiteral("a\nb"), QString(), true)})) << Kind::ForbiddenCharacter << 0
        << "search";
    QTest::addRow("a null character") << json(
        recipeObject({replaceObject(QStringLiteral("a") + QChar(0), QString(), false)}))
                                      << Kind::ForbiddenCharacter << 0 << "search";
    // A search of 32,768 characters is too long.
    QTest::addRow("a text too long") << json(
        recipeObject({replaceObject(QString(32768, QLatin1Char('x')), QString(), false)}))
                                     << Kind::TooLong << 0 << "search";
    // "fields" must be a boolean, and the problem names the step that holds it.
    QTest::addRow("fields as text") << json(recipeObject({insertObject(QStringLiteral("x"), QStringLiteral("yes"))}))
                                    << Kind::WrongType << 0 << "fields";
    QTest::addRow("fields as a number") << json(
        recipeObject({serializationObject(), insertObject(QStringLiteral("x"), QJsonValue(1))}))
                                        << Kind::WrongType << 1 << "fields";
    // With fields off, a colon inside braces is plain text, and plain text may not hold a colon.
    QTest::addRow("a colon in an insert without fields")
        << json(recipeObject({insertObject(QStringLiteral("{taken:yyyy}"), false)})) << Kind::ForbiddenCharacter << 0
        << "text";
    // A step without "fields" reads as fields off, so the same colon is refused there too.
    QTest::addRow("a colon in an insert of an old file")
        << json(recipeObject({insertObject(QStringLiteral("{taken:yyyy}"))})) << Kind::ForbiddenCharacter << 0
        << "text";
    // With fields on, the slash after the braces is still plain text and still refused.
    QTest::addRow("a slash in an insert with fields")
        << json(recipeObject({insertObject(QStringLiteral("{artist}/"), true)})) << Kind::ForbiddenCharacter << 0
        << "text";
    // The search stays plain text when the replacement takes fields, so its colon is refused.
    QTest::addRow("a colon in the search of a replacement with fields") << [] {
        QJsonObject replace = replaceObject(QStringLiteral("a:b"), QStringLiteral("{title}"), false);
        replace.insert(QStringLiteral("fields"), true);
        return json(recipeObject({replace}));
    }() << Kind::ForbiddenCharacter << 0 << "search";
    // A delete step takes no fields, so its "fields" key is an unknown field.
    QTest::addRow("fields on a delete step") << [] {
        return json(recipeObject({QJsonObject {{"operation", "delete"},
                                               {"enabled", true},
                                               {"by", "text"},
                                               {"text", "x"},
                                               {"from", 0},
                                               {"count", 1},
                                               {"untilEnd", false},
                                               {"fields", false}}}));
    }() << Kind::UnknownField << 0 << "fields";
    // 101 copies of a good step are refused as too many, and the problem is at the top and names
    // "steps".
    QTest::addRow("101 steps") << json(
        recipeObject(QJsonArray::fromVariantList(QVariantList(101, serializationObject().toVariantMap()))))
                               << Kind::TooManySteps << -1 << "steps";
    // The file has no version, yet the depth is judged first, so the problem is TooDeep.
    QTest::addRow("nested deeper than a recipe")
        << QByteArray(R"({"format": "Talvero recipe", "steps": [[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]})") << Kind::TooDeep
        << -1 << "";
}

void TestRecipe::badFileIsRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(Kind, kind);
    QFETCH(int, step);
    QFETCH(QString, field);

    // A refused file yields no recipe, only a problem.
    const talvero::RecipeReading read = talvero::readRecipe(json);
    QVERIFY(!read.recipe);
    QVERIFY(read.problem);
    QVERIFY2(read.problem->kind == kind, qPrintable(talvero::problemText(*read.problem)));
    QCOMPARE(read.problem->step, step);
    QCOMPARE(read.problem->field, field);
    // Every problem has a text to show.
    QVERIFY(!talvero::problemText(*read.problem).isEmpty());
}

void TestRecipe::problemNamesTheField_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text");

    // problemText counts steps from 1, so the numbering step at index 1 is "step 2".
    QTest::addRow("out of range") << withNumberingField(QStringLiteral("digits"), 11)
                                  << "\"digits\" of step 2 is 11; it must be from 0 to 10.";
    QTest::addRow("unknown operation")
        << json(recipeObject({QJsonObject {{"operation", "shuffle"}, {"enabled", true}}}))
        << "\"operation\" of step 1 is \"shuffle\", which this Talvero does not know; it must be one of \"insert\", "
           "\"replace\", \"delete\", \"case\", \"serialization\".";
    QTest::addRow("newer version") << withTopField(QStringLiteral("version"), 3)
                                   << "The recipe is of a newer version than this Talvero reads: its \"version\" is "
                                      "3, and this Talvero reads version 1.";
    // An empty object has no "format" and is not a recipe.
    QTest::addRow("not a recipe") << QByteArray("{}")
                                  << "The file is not a recipe: its \"format\" is not \"Talvero "
                                     "recipe\".";
    // Here the only step is a boolean, and it is counted as step 1.
    QTest::addRow("step not an object") << json(recipeObject({true})) << "Step 1 must be an object.";
    QTest::addRow("null character") << json(recipeObject({replaceObject(QStringLiteral("a") + QChar(0), {}, true)}))
                                    << "\"search\" of step 1 holds U+0000, which its text may not hold.";
}

void TestRecipe::problemNamesTheField()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    const talvero::RecipeReading read = talvero::readRecipe(json);
    QVERIFY(read.problem);
    QCOMPARE(talvero::problemText(*read.problem), text);
}

// A 50 MB file, a bomb of brackets and a file of a million steps are turned away before they
// are parsed, or before they are read at all.
void TestRecipe::hugeFilesAreRefusedUnread()
{
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.json"));
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // resize lengthens the file to 50 MB without writing any content into it.
    QVERIFY(file.resize(50 * 1024 * 1024));
    file.close();
    // The file is refused by its size alone.
    QCOMPARE(talvero::readRecipeFile(large).problem->kind, Kind::TooLarge);

    // Half a million opening brackets and as many closing ones are refused for depth.
    const QByteArray bomb = QByteArray(500000, '[') + QByteArray(500000, ']');
    QCOMPARE(talvero::readRecipe(bomb).problem->kind, Kind::TooDeep);

    // A million "{}," entries make about three megabytes, which is refused for size before any
    // step is counted.
    QByteArray millionSteps = R"({"format": "Talvero recipe", "version": 1, "steps": [)";
    millionSteps += QByteArray("{},").repeated(1000000);
    millionSteps += "{}]}";
    QCOMPARE(talvero::readRecipe(millionSteps).problem->kind, Kind::TooLarge);

    // Many steps in a file of a recipe's size are counted before any is read.
    QByteArray manySteps = R"({"format": "Talvero recipe", "version": 1, "steps": [)";
    // 300,000 entries plus the final "{}" stay under recipeFileLimit, which is checked just below.
    manySteps += QByteArray("{},").repeated(300000);
    manySteps += "{}]}";
    QVERIFY(manySteps.size() < talvero::recipeFileLimit);
    const talvero::RecipeReading read = talvero::readRecipe(manySteps);
    QCOMPARE(read.problem->kind, Kind::TooManySteps);
    // The problem counts every step: 300,000 repeated entries and the last one make 300,001.
    QCOMPARE(read.problem->number, 300001);
}

void TestRecipe::unreadableFiles()
{
    QTemporaryDir dir;
    // A folder given as the recipe file is NotAFile.
    QCOMPARE(talvero::readRecipeFile(dir.path()).problem->kind, Kind::NotAFile);
    // A path that does not exist is Unreadable.
    QCOMPARE(talvero::readRecipeFile(dir.filePath(QStringLiteral("gone.json"))).problem->kind, Kind::Unreadable);
}

void TestRecipe::stepDescription_data()
{
    QTest::addColumn<RecipeStep>("step");
    QTest::addColumn<QString>("text");

    QTest::addRow("replace") << step(talvero::ReplaceStep {QStringLiteral("_"), QStringLiteral(" "), false})
                             << "Replace '_' with ' '";
    QTest::addRow("replace a pattern") << step(
        talvero::ReplaceStep {QStringLiteral(R"(\d+)"), QStringLiteral("#"), true})
                                       << R"(Replace pattern '\d+' with '#')";
    // A prefix ignores the position of 4 in its description.
    QTest::addRow("insert as prefix") << step(talvero::InsertStep {QStringLiteral("Paris "), Placement::Prefix, 4})
                                      << "Insert 'Paris ' as prefix";
    QTest::addRow("insert at a position")
        << step(talvero::InsertStep {QStringLiteral("x"), Placement::Position, 4}) << "Insert 'x' at position 4";
    QTest::addRow("insert fields as prefix")
        << step(talvero::InsertStep {QStringLiteral("{track:2} "), Placement::Prefix, 0, true})
        << "Insert fields '{track:2} ' as prefix";
    QTest::addRow("insert fields at a position")
        << step(talvero::InsertStep {QStringLiteral("{year}"), Placement::Position, 2, true})
        << "Insert fields '{year}' at position 2";
    QTest::addRow("replace with fields") << step(
        talvero::ReplaceStep {QStringLiteral("x"), QStringLiteral("{artist}"), false, true})
                                         << "Replace 'x' with fields '{artist}'";
    QTest::addRow("replace a pattern with fields")
        << step(talvero::ReplaceStep {QStringLiteral("^.*$"), QStringLiteral("{taken}"), true, true})
        << "Replace pattern '^.*$' with fields '{taken}'";
    QTest::addRow("delete a text") << step(talvero::DeleteStep {true, QStringLiteral("copy"), 0, 1, false})
                                   << "Delete 'copy'";
    // Without untilEnd, the count is shown. With untilEnd, the count is dropped and the text says
    // "to the end".
    QTest::addRow("delete characters") << step(talvero::DeleteStep {false, QString(), 2, 3, false})
                                       << "Delete 3 characters from position 2";
    QTest::addRow("delete to the end") << step(talvero::DeleteStep {false, QString(), 2, 3, true})
                                       << "Delete from position 2 to the end";
    QTest::addRow("capitalize") << step(talvero::CaseStep {CaseChange::CapitalizeEveryWord}) << "Capitalize every word";
    // numberingStep leaves the placement at its default, which the description reads as a prefix.
    QTest::addRow("number, 3 digits, prefix")
        << step(numberingStep(1, 1, 3, false)) << "Number from 1 by 1, 3 digits, prefix";
    // Auto shows as "Auto digits", a position shows its number, and a count per folder adds "per
    // folder".
    QTest::addRow("number per folder") << step(
        talvero::SerializationStep {10, 5, Placement::Position, 2, talvero::autoDigits, true})
                                       << "Number from 10 by 5, Auto digits, position 2, per folder";
    // One digit reads as "1 digit", in the singular.
    QTest::addRow("one digit, suffix") << step(talvero::SerializationStep {1, 1, Placement::Suffix, 0, 1, false})
                                       << "Number from 1 by 1, 1 digit, suffix";
}

void TestRecipe::stepDescription()
{
    QFETCH(RecipeStep, step);
    QFETCH(QString, text);
    QCOMPARE(talvero::stepDescription(step), text);
}

void TestRecipe::savedRecipes()
{
    QTemporaryDir dir;
    // The "recipes" folder does not exist yet, and it holds no names.
    const talvero::RecipeFolder folder(dir.filePath(QStringLiteral("recipes")));
    QVERIFY(folder.names().isEmpty());
    QVERIFY(!folder.contains(QStringLiteral("Invoices")));

    QString error;
    QVERIFY2(folder.save(QStringLiteral("Invoices"), scansRecipe(), &error), qPrintable(error));
    QVERIFY2(folder.save(QStringLiteral("camera"), everyKindOfStep(), &error), qPrintable(error));
    // A recipe saved under a name is the file "<name>.json" in the folder.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("recipes/Invoices.json"))));
    // Names come without ".json" and are ordered "camera" before "Invoices", so the ordering
    // ignores case.
    QCOMPARE(folder.names(), (QStringList {"camera", "Invoices"}));
    QVERIFY(folder.contains(QStringLiteral("Invoices")));
    QCOMPARE(*folder.load(QStringLiteral("Invoices")).recipe, scansRecipe());

    // Saved again under its name, it is replaced whole.
    QVERIFY2(folder.save(QStringLiteral("Invoices"), everyKindOfStep(), &error), qPrintable(error));
    QCOMPARE(*folder.load(QStringLiteral("Invoices")).recipe, everyKindOfStep());
    // Saving a second time under one name adds no file.
    QCOMPARE(folder.names().size(), 2);

    // Files that are not recipes are listed by their names and refused when loaded; other files not at all.
    QFile broken(dir.filePath(QStringLiteral("recipes/broken.json")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{");
    broken.close();
    QFile other(dir.filePath(QStringLiteral("recipes/notes.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    // broken.json is listed beside the real recipes, and notes.txt is not listed.
    QCOMPARE(folder.names(), (QStringList {"broken", "camera", "Invoices"}));
    // Loading the broken file gives the same problem that reading its bytes would.
    QCOMPARE(folder.load(QStringLiteral("broken")).problem->kind, Kind::NotJson);

    // The standard folder is "recipes" under the application's data location. Test mode keeps it
    // away from real data.
    QCOMPARE(talvero::RecipeFolder::standardPath(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recipes"));
}

void TestRecipe::recipeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");

    QTest::addRow("plain") << "Invoices" << true;
    // Blanks and dots inside a name are allowed.
    QTest::addRow("blanks and dots inside") << "Scans 2024.v2" << true;
    QTest::addRow("Cyrillic") << "Фактуре" << true;
    QTest::addRow("empty") << "" << false;
    QTest::addRow("blanks only") << "   " << false;
    // A blank at the end is not allowed, and neither is a leading dot.
    QTest::addRow("blank at the end") << "Invoices " << false;
    QTest::addRow("hidden") << ".scans" << false;
    QTest::addRow("a slash") << "a/b" << false;
    QTest::addRow("a colon") << "a:b" << false;
    QTest::addRow("a tab") << "a\tb" << false;
    // 200 characters is the longest name allowed; 201 is refused.
    QTest::addRow("200 characters") << QString(200, QLatin1Char('x')) << true;
    QTest::addRow("201 characters") << QString(201, QLatin1Char('x')) << false;
}

void TestRecipe::recipeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(talvero::RecipeFolder::isValidName(name), valid);
}

// Runs every test slot with a QCoreApplication and no GUI. The moc include below supplies the
// Q_OBJECT code for a class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestRecipe)

#include "tst_recipe.moc"
