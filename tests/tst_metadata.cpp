// What files hold, read without a widget: the fields and their texts, the readers of photos,
// songs and videos on files the tests make, what is kept of them, the operations that put them
// into names, and damaged or hostile files, down to a few hundred mutated copies of each kind.

#include "engine/operations.h"
#include "engine/renamewalk.h"
#include "metadata/dateorder.h"
#include "metadata/fieldtemplate.h"
#include "metadata/filevalues.h"
#include "metadata/valuetext.h"
#include "names/forbiddencharacters.h"
#include "tests/support/files.h"
#include "tests/support/mediafiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#endif

using talvero::metadata::Expansion;
using talvero::metadata::Field;
using talvero::metadata::FieldSet;
using talvero::metadata::FieldTemplate;
using talvero::metadata::FieldValue;
using talvero::metadata::FieldValues;
using talvero::metadata::FileValues;
using talvero::metadata::Shortfall;
using talvero::metadata::TemplateError;

// Lets Shortfall travel in QTest data columns: badInput_data adds a column of it, and badInput
// fetches it.
Q_DECLARE_METATYPE(Shortfall)

namespace {

// Builds a wall-clock date from six plain numbers through metadata::wallClock, the same form in
// which the readers return dates, so expected and read dates can be compared directly.
QDateTime wallClock(int year, int month, int day, int hour, int minute, int second)
{
    return talvero::metadata::wallClock(QDate(year, month, day), QTime(hour, minute, second));
}

// Values of a few fields, for expanding texts without files.
FieldValues someValues()
{
    FieldValues values;
    values[Field::Taken] = FieldValue::ofDate(wallClock(2025, 7, 14, 10, 32, 11));
    values[Field::Modified] = FieldValue::ofDate(wallClock(2026, 1, 2, 3, 4, 5));
    values[Field::Track] = FieldValue::ofNumber(7);
    values[Field::Artist] = FieldValue::ofText(QStringLiteral("Ана Антић"));
    values[Field::Title] = FieldValue::ofText(QStringLiteral("Song"));
    // The expected texts treat this number as milliseconds: 3725.4 seconds is 1 hour, 2 minutes
    // and 5 seconds, shown as 1.02.05.
    values[Field::Duration] = FieldValue::ofNumber(3725400);
    // iso is missing with the reason NotHeld, so a chain that starts with it moves on to its next
    // field.
    values[Field::Iso] = FieldValue::missing(Shortfall::NotHeld);
    return values;
}

// Text fit for a name: no blanks at either end, no forbidden or control character, and every
// UTF-16 surrogate part of a pair.
bool isCleanText(const QString& text)
{
    if (text != text.trimmed())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (talvero::forbiddenCharacters.contains(unit) || unit.category() == QChar::Other_Control)
            return false;
        // A high surrogate must be followed by a low one, and a low one preceded by a high one;
        // checking each half from its own side catches a lone half at either end of the text.
        if (unit.isHighSurrogate() && !(i + 1 < text.size() && text.at(i + 1).isLowSurrogate()))
            return false;
        if (unit.isLowSurrogate() && !(i > 0 && text.at(i - 1).isHighSurrogate()))
            return false;
    }
    return true;
}

// Builds the set by casting each index below fieldCount, so fields are taken to be numbered 0 to
// fieldCount - 1.
FieldSet everyField()
{
    FieldSet fields;
    for (int i = 0; i < talvero::metadata::fieldCount; ++i)
        fields.add(Field(i));
    return fields;
}

// Every value is held, or has its reason; every text is fit for a name.
QString problemsOf(const FieldValues& values, FieldSet asked)
{
    // Fields not asked for are skipped; the problems found are joined with "; ", so an empty
    // result means every asked field passed.
    QStringList problems;
    for (int i = 0; i < talvero::metadata::fieldCount; ++i) {
        const Field field = Field(i);
        if (!asked.contains(field))
            continue;
        const FieldValue& value = values[field];
        // A held text must be non-empty as well as clean, a held date must be valid, and a value
        // that is not held must carry a shortfall other than None.
        if (value.isHeld() && talvero::metadata::kindOf(field) == talvero::metadata::FieldKind::Text
            && (value.text.isEmpty() || !isCleanText(value.text)))
            problems << talvero::metadata::tokenOf(field) + QStringLiteral(": unclean text ") + value.text;
        if (value.isHeld() && talvero::metadata::kindOf(field) == talvero::metadata::FieldKind::Date
            && !value.date.isValid())
            problems << talvero::metadata::tokenOf(field) + QStringLiteral(": invalid date held");
        if (!value.isHeld() && value.shortfall == Shortfall::None)
            problems << talvero::metadata::tokenOf(field) + QStringLiteral(": neither held nor missing");
    }
    return problems.join(QLatin1String("; "));
}

// Wraps each path in a ListedFile with an empty second member, the form batchRule takes.
QList<talvero::ListedFile> listed(const QStringList& paths)
{
    QList<talvero::ListedFile> files;
    for (const QString& path : paths)
        files.append(talvero::ListedFile {path, {}});
    return files;
}

// The new names an operation gives the files, or the refusal's field as "refused: {field}".
QStringList namesBy(const talvero::Operation& operation, const QStringList& paths)
{
    const QList<talvero::ListedFile> files = listed(paths);
    // The stop callback always answers false, so the rule is built for the whole list; the
    // optional is dereferenced, so every operation passed to this helper must yield a rule.
    const std::optional<talvero::NameRule> rule = operation.batchRule(files, [] { return false; });
    QStringList names;
    for (int i = 0; i < int(files.size()); ++i) {
        // Each call of the rule gets the file's name alone and its index in the list.
        const talvero::NewName answer = (*rule)(QFileInfo(paths.at(i)).fileName(), i);
        // A rule without a refusal may still leave the name as it is, shown as "(unchanged)"; a
        // refusal tied to a field shows that field's token, and one without a field shows its
        // number.
        if (answer.refusal == talvero::Refusal::None)
            names << answer.name.value_or(QStringLiteral("(unchanged)"));
        else if (answer.field >= 0)
            names << QStringLiteral("refused: {%1}").arg(talvero::metadata::tokenOf(Field(answer.field)));
        else
            names << QStringLiteral("refused: %1").arg(int(answer.refusal));
    }
    return names;
}

#ifdef Q_OS_UNIX
// Sets both the access and the modification time to the same whole second through utimes;
// keepsWhatWasRead uses it to give a rewritten file the modification time it had before.
void setModified(const QString& path, qint64 secondsSinceEpoch)
{
    const struct timeval times[2] = {{time_t(secondsSinceEpoch), 0}, {time_t(secondsSinceEpoch), 0}};
    QVERIFY(::utimes(QFile::encodeName(path).constData(), times) == 0);
}
#endif

// Returns a copy of the bytes damaged in one of four ways chosen at random; the same generator
// state gives the same copy, so a failing copy can be made again.
QByteArray mutated(const QByteArray& original, QRandomGenerator& random)
{
    QByteArray bytes = original;
    switch (random.bounded(4)) {
    case 0: // a few bytes changed
        // One to eight random positions get random bytes; the loop does nothing on empty input.
        for (int i = 0, n = 1 + random.bounded(8); i < n && !bytes.isEmpty(); ++i)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        break;
    case 1: // cut short
        // Keeps a random prefix, anywhere from empty to one byte short of the whole.
        bytes.truncate(random.bounded(int(bytes.size())));
        break;
    case 2: // a run of bytes set to the extremes, as lengths and offsets go wrong
        if (!bytes.isEmpty()) {
            const int at = random.bounded(int(bytes.size()));
            const char value = random.bounded(2) ? char(0xFF) : char(0);
            // From the chosen position, a short run of bytes, clipped at the end of the data, is
            // set to a single extreme value.
            for (int i = at; i < qMin<int>(at + 1 + random.bounded(6), int(bytes.size())); ++i)
                bytes[i] = value;
        }
        break;
    default: // bytes put in or taken out
        // Either inserts 1 to 64 copies of one random byte at any position, including the end, or,
        // when there are more than two bytes, removes up to 64 bytes starting before the last
        // byte.
        if (random.bounded(2))
            bytes.insert(random.bounded(int(bytes.size()) + 1),
                         QByteArray(1 + random.bounded(64), char(random.bounded(256))));
        else if (bytes.size() > 2)
            bytes.remove(random.bounded(int(bytes.size()) - 1), 1 + random.bounded(64));
        break;
    }
    return bytes;
}

} // namespace

// Tests metadata reading through FileValues, and the operations that use it, on sample files made
// once in initTestCase and shared by every test.
class TestMetadata : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parseTemplate_data();
    void parseTemplate();
    void refuseTemplate_data();
    void refuseTemplate();
    void expandTemplate_data();
    void expandTemplate();
    void expansionTellsTheMissingField();
    void cleanValueText_data();
    void cleanValueText();
    void leftCharactersNeverCutsACharacter();

    void readPhoto();
    void dateTakenFallsBack_data();
    void dateTakenFallsBack();
    void readSong_data();
    void readSong();
    void readVideo();
    void readFileFields();
    void kindsWithoutTheField();

    void keepsWhatWasRead();
    void readsAgainWhenTheFileChanged();
    void keepsFewBytesAFile();
    void readsOnTwoThreadsAndStops();

    void operationsPutFieldsIntoNames_data();
    void operationsPutFieldsIntoNames();
    void operationWithoutFieldsWorksAsThePlainOne();
    void operationRefusesABadText();
    void sortKeysFollowDateTaken();

    void badInput_data();
    void badInput();
    void fileChangingWhileRead();
    void mutatedFiles_data();
    void mutatedFiles();

private:
    // Holds the sample files for the whole run and is removed, with them, when the test object is
    // destroyed.
    QTemporaryDir media;
    // Sample paths set by initTestCase: a photo with EXIF tags, an MP3 with full tags, a FLAC with
    // three tags and an MP4 with a creation time.
    QString photo;
    QString song;
    QString flac;
    QString video;
};

void TestMetadata::initTestCase()
{
    // If any sample cannot be made, the whole test case fails here, since the tests below read
    // these files.
    QVERIFY(media.isValid());
    photo = media.filePath(QStringLiteral("photo.jpg"));
    // The camera model holds a slash, a colon and quotes, which readPhoto expects as underscores;
    // the picture is 32 by 24 pixels, read back as width and height.
    QVERIFY(
        testsupport::makePhoto(photo,
                               {{QStringLiteral("Exif.Photo.DateTimeOriginal"), QStringLiteral("2025:07:14 10:32:11")},
                                {QStringLiteral("Exif.Image.Make"), QStringLiteral("Dravonix")},
                                {QStringLiteral("Exif.Image.Model"), QStringLiteral("DX/100: \"Pro\"")},
                                {QStringLiteral("Exif.Photo.LensModel"), QStringLiteral("50mm f 1.8")},
                                {QStringLiteral("Exif.Photo.ISOSpeedRatings"), QStringLiteral("400")}},
                               32,
                               24));
    song = media.filePath(QStringLiteral("song.mp3"));
    // The title holds a slash and a question mark, both cleaned to underscores; track and disc
    // carry a total after a slash, and only the number before it is read (7 and 2).
    QVERIFY(testsupport::makeSong(song,
                                  {{QStringLiteral("artist"), QStringLiteral("Ана Антић")},
                                   {QStringLiteral("album_artist"), QStringLiteral("Various")},
                                   {QStringLiteral("album"), QStringLiteral("Summer")},
                                   {QStringLiteral("title"), QStringLiteral("AC/DC? Maybe")},
                                   {QStringLiteral("track"), QStringLiteral("7/12")},
                                   {QStringLiteral("disc"), QStringLiteral("2/3")},
                                   {QStringLiteral("date"), QStringLiteral("2024")},
                                   {QStringLiteral("genre"), QStringLiteral("Folk")}}));
    flac = media.filePath(QStringLiteral("song.flac"));
    QVERIFY(testsupport::makeSong(flac,
                                  {{QStringLiteral("artist"), QStringLiteral("Flac Artist")},
                                   {QStringLiteral("title"), QStringLiteral("Lossless")},
                                   {QStringLiteral("track"), QStringLiteral("3")}}));
    video = media.filePath(QStringLiteral("clip.mp4"));
    // The creation time is written in UTC, which readVideo turns into local wall-clock time.
    QVERIFY(testsupport::makeVideo(video, QStringLiteral("2025-07-14T08:45:00Z")));
}

void TestMetadata::parseTemplate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pieces"); // literals in quotes, fields as chain:format

    // A text without braces is a single literal piece.
    QTest::addRow("plain text") << "Paris "
                                << "'Paris '";
    QTest::addRow("one field") << "{taken}"
                               << "taken:";
    QTest::addRow("format") << "{taken:yyyy-MM-dd HH.mm.ss}"
                            << "taken:yyyy-MM-dd HH.mm.ss";
    // Only the first colon separates the chain from the format; any later colons belong to the
    // format.
    QTest::addRow("format with colons") << "{taken:HH:mm}"
                                        << "taken:HH:mm";
    QTest::addRow("chain") << "{taken|modified:yyyy}"
                           << "taken|modified:yyyy";
    // Field names match without regard to letter case and are shown in lower case.
    QTest::addRow("letter case of names") << "{Artist}"
                                          << "artist:";
    // Blanks around names and bars are dropped.
    QTest::addRow("blanks around names") << "{ taken | modified }"
                                         << "taken|modified:";
    QTest::addRow("around text") << "{track:2} {artist} - {title}"
                                 << "track:2,' ',artist:,' - ',title:";
    // In literals, doubled braces stand for single ones, so "{{x}}" gives "{x}", and the three
    // braces around ext give a literal brace on each side of the field.
    QTest::addRow("doubled braces") << "{{x}} {{{ext}}}"
                                    << "'{x} {',ext:,'}'";
    // A digit format suits a chain whose fields are all numbers.
    QTest::addRow("number format on a chain of numbers") << "{track|disc:3}"
                                                         << "track|disc:3";
}

void TestMetadata::parseTemplate()
{
    QFETCH(QString, text);
    QFETCH(QString, pieces);
    // parse returns a variant holding a FieldTemplate on success or a TemplateError otherwise.
    const auto parsed = FieldTemplate::parse(text);
    QVERIFY2(std::holds_alternative<FieldTemplate>(parsed), qPrintable(text));
    QStringList shown;
    for (const auto& piece : std::get<FieldTemplate>(parsed).pieces()) {
        // A piece without use is literal text; a piece with use names a chain of fields and a
        // format.
        if (!piece.use) {
            shown << QLatin1Char('\'') + piece.literal + QLatin1Char('\'');
            continue;
        }
        QStringList chain;
        for (Field field : piece.use->chain)
            chain << talvero::metadata::tokenOf(field);
        shown << chain.join(QLatin1Char('|')) + QLatin1Char(':') + piece.use->format;
    }
    QCOMPARE(shown.join(QLatin1Char(',')), pieces);
}

void TestMetadata::refuseTemplate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("token");

    // Columns: the kind of error, the offset of the brace where it lies, and the offending token,
    // empty where there is none.
    QTest::addRow("unclosed") << "a {taken" << int(TemplateError::Unclosed) << 2 << "";
    // A second brace opened before the first one closes leaves the first unclosed, reported at
    // offset 0.
    QTest::addRow("opened twice") << "{taken {model}" << int(TemplateError::Unclosed) << 0 << "";
    QTest::addRow("unknown field") << "x{nope}" << int(TemplateError::UnknownField) << 1 << "nope";
    // An empty name counts as an unknown field, with an empty token.
    QTest::addRow("empty field") << "{}" << int(TemplateError::UnknownField) << 0 << "";
    QTest::addRow("unknown in a chain") << "{taken|when}" << int(TemplateError::UnknownField) << 0 << "when";
    QTest::addRow("lone closing brace") << "ab}c" << int(TemplateError::LoneClosingBrace) << 2 << "";
    // For an unsuited format, the token is the whole text between the braces.
    QTest::addRow("number with a date format")
        << "{track:yyyy}" << int(TemplateError::FormatUnsuited) << 0 << "track:yyyy";
    QTest::addRow("text with a word format")
        << "{artist:upper}" << int(TemplateError::FormatUnsuited) << 0 << "artist:upper";
    QTest::addRow("kinds mixed under one format")
        << "{taken|track:2}" << int(TemplateError::FormatUnsuited) << 0 << "taken|track:2";
}

void TestMetadata::refuseTemplate()
{
    QFETCH(QString, text);
    QFETCH(int, problem);
    QFETCH(int, offset);
    QFETCH(QString, token);
    const auto parsed = FieldTemplate::parse(text);
    QVERIFY2(std::holds_alternative<TemplateError>(parsed), qPrintable(text));
    const TemplateError& error = std::get<TemplateError>(parsed);
    QCOMPARE(int(error.problem), problem);
    QCOMPARE(int(error.offset), offset);
    QCOMPARE(error.token, token);
    // The error also keeps the complete text it was parsed from.
    QCOMPARE(error.text, text);
}

void TestMetadata::expandTemplate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");

    // Expanded against someValues; with no format, a date shows year, month and day.
    QTest::addRow("date, default format") << "{taken}"
                                          << "2025-07-14";
    QTest::addRow("date and time") << "{taken:yyyy-MM-dd HH.mm.ss}"
                                   << "2025-07-14 10.32.11";
    // The colon of the time format is a forbidden character, so 10:32 becomes 10_32.
    QTest::addRow("colon of a time format becomes _") << "{taken:HH:mm}"
                                                      << "10_32";
    // iso is not held, so the chain takes track, padded to three digits: 7 becomes 007.
    QTest::addRow("chain takes the first held") << "{iso|track:3}"
                                                << "007";
    // recorded is not set in someValues, so the chain goes on to taken and gives 2025.
    QTest::addRow("chain of dates") << "{recorded|taken|modified:yyyy}"
                                    << "2025";
    QTest::addRow("number as it is") << "{track}"
                                     << "7";
    // A digit format pads the number with zeros to that width.
    QTest::addRow("number padded") << "{track:2}"
                                   << "07";
    QTest::addRow("text") << "{artist} - {title}"
                          << "Ана Антић - Song";
    // For text, a number format cuts the text to that many characters.
    QTest::addRow("text cut to characters") << "{artist:3}"
                                            << "Ана";
    // 3725400 milliseconds is 1 hour, 2 minutes and 5.4 seconds, shown as 1.02.05, with the
    // fraction dropped.
    QTest::addRow("duration") << "{duration}"
                              << "1.02.05";
    // A time format picks parts of the duration: mm.ss leaves the hour out, giving 02.05.
    QTest::addRow("duration by a time format") << "{duration:mm.ss}"
                                               << "02.05";
    QTest::addRow("braces") << "{{{track}}}"
                            << "{7}";
    QTest::addRow("no field") << "x}}y"
                              << "x}y";
}

void TestMetadata::expandTemplate()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    const auto parsed = FieldTemplate::parse(text);
    QVERIFY(std::holds_alternative<FieldTemplate>(parsed));
    const Expansion expansion = std::get<FieldTemplate>(parsed).expand(someValues());
    // Complete means every field the text uses was available, so the text is final.
    QVERIFY(expansion.isComplete());
    QCOMPARE(expansion.text, expanded);
}

void TestMetadata::expansionTellsTheMissingField()
{
    FieldValues values = someValues();
    // recorded is made unreadable while iso stays not held.
    values[Field::Recorded] = FieldValue::missing(Shortfall::Unreadable);
    const auto parsed = FieldTemplate::parse(QStringLiteral("{track} {recorded|iso}"));
    const Expansion expansion = std::get<FieldTemplate>(parsed).expand(values);
    // The expansion is incomplete even though {track} could be expanded: it names recorded with
    // its Unreadable reason and leaves the text empty.
    QVERIFY(!expansion.isComplete());
    QCOMPARE(*expansion.missingField, Field::Recorded);
    QCOMPARE(expansion.missing.shortfall, Shortfall::Unreadable);
    QVERIFY(expansion.text.isEmpty());
}

void TestMetadata::cleanValueText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");

    // Folder separators of both kinds become underscores.
    QTest::addRow("folder separators") << "AC/DC\\Live"
                                       << "AC_DC_Live";
    QTest::addRow("characters no name may hold") << "a:b*c?d\"e<f>g|h"
                                                 << "a_b_c_d_e_f_g_h";
    // Tabs, line feeds and other control characters are removed, not replaced.
    QTest::addRow("control characters") << QStringLiteral("ti\ttle\n\x01x") << "titlex";
    QTest::addRow("trimmed") << "  Song  "
                             << "Song";
    // A lone surrogate on either side is removed.
    QTest::addRow("lone halves of characters") << QString(QChar(0xD800)) + "ab" + QChar(0xDC00) << "ab";
    // A surrogate pair, one character beyond the first plane, stays whole.
    QTest::addRow("whole characters beyond the first plane")
        << QString::fromUcs4(U"a\U0001F600b", 3) << QString::fromUcs4(U"a\U0001F600b", 3);
    // U+2028, the line separator, is removed as well.
    QTest::addRow("line separators") << QString("a") + QChar(0x2028) + "b"
                                     << "ab";
}

void TestMetadata::cleanValueText()
{
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    QCOMPARE(talvero::metadata::cleanValueText(text), cleaned);
}

void TestMetadata::leftCharactersNeverCutsACharacter()
{
    // Five code points in six UTF-16 units: a, one character taking two units, e, a combining
    // acute accent, and z; leftCharacters counts what a reader sees as single characters.
    const QString text = QString::fromUcs4(U"a\U0001F600e\u0301z", 5);
    QCOMPARE(talvero::metadata::leftCharacters(text, 1), QStringLiteral("a"));
    // Two characters are "a" and the whole pair, never half of the pair.
    QCOMPARE(talvero::metadata::leftCharacters(text, 2), QString::fromUcs4(U"a\U0001F600", 2));
    // The accent stays with its letter.
    QCOMPARE(talvero::metadata::leftCharacters(text, 3), QString::fromUcs4(U"a\U0001F600e\u0301", 4));
    // Asking for more characters than the text holds returns the whole text.
    QCOMPARE(talvero::metadata::leftCharacters(text, 9), text);
}

void TestMetadata::readPhoto()
{
    FileValues values;
    // Every field is asked for at once; width and height come from the picture itself, and song
    // and video fields are NotHeld in a photo.
    const FieldValues held = values.valuesOf(photo, everyField());
    QCOMPARE(held[Field::Taken].date, wallClock(2025, 7, 14, 10, 32, 11));
    QCOMPARE(held[Field::Make].text, QStringLiteral("Dravonix"));
    // What no name may hold becomes "_", and the ends are trimmed.
    QCOMPARE(held[Field::Model].text, QStringLiteral("DX_100_ _Pro_"));
    QCOMPARE(held[Field::Lens].text, QStringLiteral("50mm f 1.8"));
    QCOMPARE(held[Field::Iso].number, 400);
    QCOMPARE(held[Field::Width].number, 32);
    QCOMPARE(held[Field::Height].number, 24);
    QCOMPARE(held[Field::Artist].shortfall, Shortfall::NotHeld);
    QCOMPARE(held[Field::Recorded].shortfall, Shortfall::NotHeld);
    QCOMPARE(held[Field::Duration].shortfall, Shortfall::NotHeld);
    // problemsOf also serves as the failure message, so a failure shows which field broke which
    // rule.
    QVERIFY2(problemsOf(held, everyField()).isEmpty(), qPrintable(problemsOf(held, everyField())));
}

void TestMetadata::dateTakenFallsBack_data()
{
    // Each row writes a photo holding only the given key, then reads taken from it.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QDateTime>("taken");

    QTest::addRow("created, when no original") << "Exif.Photo.DateTimeDigitized"
                                               << "2024:12:31 23:59:58" << wallClock(2024, 12, 31, 23, 59, 58);
    // The written offset of +02:00 is not applied: the time stays as the camera's clock showed it,
    // 07:08:09.
    QTest::addRow("XMP, when no EXIF") << "Xmp.exif.DateTimeOriginal"
                                       << "2023-05-06T07:08:09+02:00" << wallClock(2023, 5, 6, 7, 8, 9);
    // An invalid QDateTime in a row means no date: the value must be NotHeld rather than
    // Unreadable.
    QTest::addRow("zeros are no date") << "Exif.Photo.DateTimeOriginal"
                                       << "0000:00:00 00:00:00" << QDateTime();
    QTest::addRow("garbage is no date") << "Exif.Photo.DateTimeOriginal"
                                        << "soon, I promise" << QDateTime();
    QTest::addRow("a month that is none") << "Exif.Photo.DateTimeOriginal"
                                          << "2025:13:40 25:61:00" << QDateTime();
}

void TestMetadata::dateTakenFallsBack()
{
    QFETCH(QString, key);
    QFETCH(QString, written);
    QFETCH(QDateTime, taken);
    // The data tag is part of the file name, so each row writes its own file in the shared folder.
    const QString path = media.filePath(QStringLiteral("fallback %1.jpg").arg(QTest::currentDataTag()));
    QVERIFY(testsupport::makePhoto(path, {{key, written}}));
    FileValues values;
    const FieldValue value = values.valuesOf(path, {Field::Taken})[Field::Taken];
    if (taken.isValid()) {
        QVERIFY(value.isHeld());
        QCOMPARE(value.date, taken);
    } else {
        QCOMPARE(value.shortfall, Shortfall::NotHeld);
    }
}

void TestMetadata::readSong_data()
{
    // The same five tags are written into five containers.
    QTest::addColumn<QString>("extension");
    QTest::addRow("mp3") << "mp3";
    QTest::addRow("flac") << "flac";
    QTest::addRow("ogg") << "ogg";
    QTest::addRow("m4a") << "m4a";
    QTest::addRow("wav") << "wav";
}

void TestMetadata::readSong()
{
    QFETCH(QString, extension);
    const QString path = media.filePath(QStringLiteral("tagged.") + extension);
    QVERIFY(testsupport::makeSong(path,
                                  {{QStringLiteral("artist"), QStringLiteral("Ана Антић")},
                                   {QStringLiteral("album"), QStringLiteral("Summer")},
                                   {QStringLiteral("title"), QStringLiteral("AC/DC? Maybe")},
                                   {QStringLiteral("track"), QStringLiteral("7")},
                                   {QStringLiteral("genre"), QStringLiteral("Folk")}}));
    FileValues values;
    const FieldValues held = values.valuesOf(path, everyField());
    QCOMPARE(held[Field::Artist].text, QStringLiteral("Ана Антић"));
    // The slash and the question mark are cleaned to underscores.
    QCOMPARE(held[Field::Title].text, QStringLiteral("AC_DC_ Maybe"));
    QCOMPARE(held[Field::Track].number, 7);
    if (extension != QLatin1String("wav")) { // ffmpeg writes no album or genre into a WAV's INFO
        QCOMPARE(held[Field::Album].text, QStringLiteral("Summer"));
        QCOMPARE(held[Field::Genre].text, QStringLiteral("Folk"));
    }
    QCOMPARE(held[Field::Taken].shortfall, Shortfall::NotHeld);
    QVERIFY2(problemsOf(held, everyField()).isEmpty(), qPrintable(problemsOf(held, everyField())));

    // For the MP3 row only, the fuller sample from initTestCase is read as well: album artist,
    // disc 2 of 3 read as 2, and year 2024.
    if (extension == QLatin1String("mp3")) {
        const FieldValues full = values.valuesOf(song, everyField());
        QCOMPARE(full[Field::AlbumArtist].text, QStringLiteral("Various"));
        QCOMPARE(full[Field::Track].number, 7);
        QCOMPARE(full[Field::Disc].number, 2);
        QCOMPARE(full[Field::Year].number, 2024);
    }
}

void TestMetadata::readVideo()
{
    FileValues values;
    const FieldValues held = values.valuesOf(video, everyField());
    // Containers keep their time in UTC: it is shown as this computer's clock would have shown it.
    const QDateTime local = QDateTime(QDate(2025, 7, 14), QTime(8, 45), Qt::UTC).toLocalTime();
    QCOMPARE(held[Field::Recorded].date, talvero::metadata::wallClock(local.date(), local.time()));
    // The sample video is 64 by 48 and about a second long: the duration must lie within 100 of
    // 1000.
    QCOMPARE(held[Field::Width].number, 64);
    QCOMPARE(held[Field::Height].number, 48);
    QVERIFY2(qAbs(held[Field::Duration].number - 1000) <= 100,
             qPrintable(QString::number(held[Field::Duration].number)));
    QCOMPARE(held[Field::Taken].shortfall, Shortfall::NotHeld);

    // A video with no creation time still gives its other fields: recorded is NotHeld while width
    // is read.
    const QString undated = media.filePath(QStringLiteral("undated.mkv"));
    QVERIFY(testsupport::makeVideo(undated));
    QCOMPARE(values.valuesOf(undated, {Field::Recorded})[Field::Recorded].shortfall, Shortfall::NotHeld);
    QCOMPARE(values.valuesOf(undated, {Field::Width})[Field::Width].number, 64);
}

void TestMetadata::readFileFields()
{
    // A folder whose name holds a colon, and a file name with two dots.
    const QString path = media.filePath(QStringLiteral("Trip: 2025/notes.final.TXT"));
    QDir(media.path()).mkpath(QStringLiteral("Trip: 2025"));
    testsupport::createFiles(media.path(), {QStringLiteral("Trip: 2025/notes.final.TXT")});
#ifdef Q_OS_UNIX
    const QDateTime modified = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::LocalTime);
    setModified(path, modified.toSecsSinceEpoch());
#endif
    FileValues values;
    const FieldValues held
        = values.valuesOf(path, {Field::Folder, Field::Extension, Field::Size, Field::Modified, Field::Taken});
    // The folder field is the parent folder's name with its colon cleaned; the extension is what
    // follows the last dot, in its own letter case.
    QCOMPARE(held[Field::Folder].text, QStringLiteral("Trip_ 2025"));
    QCOMPARE(held[Field::Extension].text, QStringLiteral("TXT"));
    QCOMPARE(held[Field::Size].number, QFileInfo(path).size());
#ifdef Q_OS_UNIX
    // The modification time as this computer's clock showed it.
    QCOMPARE(held[Field::Modified].date, wallClock(2021, 3, 4, 5, 6, 7));
#endif
    QCOMPARE(held[Field::Taken].shortfall, Shortfall::NotHeld);
    // Nothing was read by a library, so nothing is kept.
    QCOMPARE(values.keptCount(), 0);
}

void TestMetadata::kindsWithoutTheField()
{
    FileValues values;
    QCOMPARE(values.valuesOf(photo, {Field::Artist})[Field::Artist].shortfall, Shortfall::NotHeld);
    QCOMPARE(values.valuesOf(song, {Field::Taken})[Field::Taken].shortfall, Shortfall::NotHeld);
    const QString missing = media.filePath(QStringLiteral("gone.jpg"));
    const FieldValue gone = values.valuesOf(missing, {Field::Taken})[Field::Taken];
    // A file that does not exist gives NoAccess, with the system's error code ENOENT kept beside
    // it.
    QCOMPARE(gone.shortfall, Shortfall::NoAccess);
    QCOMPARE(gone.systemError, ENOENT);
}

// A file is read once: read again after its content changed behind an unchanged modification
// time, it still gives what was kept.
void TestMetadata::keepsWhatWasRead()
{
#ifndef Q_OS_UNIX
    QSKIP("sets modification times through the system's call");
#else
    const QString path = media.filePath(QStringLiteral("kept.jpg"));
    QVERIFY(testsupport::makePhoto(
        path, {{QStringLiteral("Exif.Photo.DateTimeOriginal"), QStringLiteral("2020:01:01 00:00:00")}}));
    // A fixed modification time, set again after the rewrite, so the rewritten file carries the
    // same time as when it was first read.
    setModified(path, 1600000000);
    FileValues values;
    QCOMPARE(values.valuesOf(path, {Field::Taken})[Field::Taken].date, wallClock(2020, 1, 1, 0, 0, 0));
    // After the first read, one entry is kept for the file.
    QCOMPARE(values.keptCount(), 1);

    const QString other = media.filePath(QStringLiteral("other.jpg"));
    QVERIFY(testsupport::makePhoto(
        other, {{QStringLiteral("Exif.Photo.DateTimeOriginal"), QStringLiteral("2011:11:11 11:11:11")}}));
    QFile in(other);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(in.readAll());
    out.close();
    setModified(path, 1600000000);
    // Still the 2020 date kept from the first read, though the file now holds 2011.
    QCOMPARE(values.valuesOf(path, {Field::Taken})[Field::Taken].date, wallClock(2020, 1, 1, 0, 0, 0));
    // A field not read before is read now, from the file as it is.
    QVERIFY(values.valuesOf(path, {Field::Width})[Field::Width].isHeld());
    // Reading a further field of the same file adds no entry.
    QCOMPARE(values.keptCount(), 1);
#endif
}

void TestMetadata::readsAgainWhenTheFileChanged()
{
    const QString path = media.filePath(QStringLiteral("changed.jpg"));
    QVERIFY(testsupport::makePhoto(
        path, {{QStringLiteral("Exif.Photo.DateTimeOriginal"), QStringLiteral("2020:01:01 00:00:00")}}));
    FileValues values;
    QCOMPARE(values.valuesOf(path, {Field::Taken})[Field::Taken].date, wallClock(2020, 1, 1, 0, 0, 0));
    // The exiv2 tool rewrites the date inside the file.
    QVERIFY(testsupport::runTool(QStringLiteral("exiv2"),
                                 {QStringLiteral("-M"),
                                  QStringLiteral("set Exif.Photo.DateTimeOriginal 2022:02:02 02:02:02"),
                                  QStringLiteral("modify"),
                                  path}));
#ifdef Q_OS_UNIX
    // The modification time is set ten seconds ahead of now, so it differs from the time seen at
    // the first read even if the rewrite fell within the same second.
    setModified(path, QDateTime::currentSecsSinceEpoch() + 10);
#endif
    QCOMPARE(values.valuesOf(path, {Field::Taken})[Field::Taken].date, wallClock(2022, 2, 2, 2, 2, 2));
}

void TestMetadata::keepsFewBytesAFile()
{
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 0; i < 50; ++i) {
        paths << folder.filePath(QStringLiteral("p%1.jpg").arg(i));
        // Fifty copies of the sample photo, each under its own name.
        QFile::copy(photo, paths.last());
    }
    FileValues values;
    // readFiles with no stop callback and no progress counter; the callback ignores each result.
    QVERIFY(talvero::metadata::readFiles(
        values, paths, {Field::Taken, Field::Model}, nullptr, nullptr, [](qsizetype, const FieldValues&) {}));
    QCOMPARE(values.keptCount(), 50);
    // On average, at most 60 kept bytes per file for these two fields.
    QVERIFY2(values.keptBytes() / 50 <= 60, qPrintable(QString::number(values.keptBytes() / 50)));
}

void TestMetadata::readsOnTwoThreadsAndStops()
{
    QTemporaryDir folder;
    QStringList paths;
    for (int i = 0; i < 40; ++i) {
        paths << folder.filePath(QStringLiteral("s%1.mp3").arg(i));
        QFile::copy(song, paths.last());
    }
    FileValues values;
    // One slot per file, written from the callback at the index it reports, so each result lands
    // at its file's place.
    QList<QString> artists(paths.size());
    // Counts files handled; after a full run it must equal the number of paths.
    std::atomic<qsizetype> done {0};
    QVERIFY(talvero::metadata::readFiles(
        values, paths, {Field::Artist}, nullptr, &done, [&](qsizetype index, const FieldValues& held) {
            artists[index] = held[Field::Artist].text;
        }));
    QCOMPARE(done.load(), paths.size());
    QCOMPARE(artists, QList<QString>(paths.size(), QStringLiteral("Ана Антић")));

    FileValues fresh;
    std::atomic<qsizetype> handled {0};
    // A fresh FileValues, so nothing comes from earlier reads; the stop callback answers true once
    // five files are handled, after which readFiles returns false without reaching all 40.
    QVERIFY(!talvero::metadata::readFiles(
        fresh,
        paths,
        {Field::Artist},
        [&handled] { return handled >= 5; },
        &handled,
        [](qsizetype, const FieldValues&) {}));
    QVERIFY(handled < paths.size());
}

void TestMetadata::operationsPutFieldsIntoNames_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text");
    // In the first row, neither the song nor the video holds a taken date, so each is refused and
    // the refusal names that field.
    QTest::addColumn<QStringList>("names");

    // Each row names what photo.jpg, song.mp3 and clip.mp4 become, in that order.
    QTest::addRow("date taken as prefix")
        << "insert"
        << "{taken:yyyy-MM-dd HH.mm.ss} "
        << QStringList {"2025-07-14 10.32.11 photo.jpg", "refused: {taken}", "refused: {taken}"};
    // The chain takes taken for the photo and recorded for the video; the song holds neither and
    // is refused with {taken}.
    QTest::addRow("chain of dates") << "insert"
                                    << "{taken|recorded:yyyy}_"
                                    << QStringList {"2025_photo.jpg", "refused: {taken}", "2025_clip.mp4"};
    // Only the song holds a track, so the photo and the video are refused with {track}.
    QTest::addRow("song's tags") << "insert"
                                 << "{track:2} {artist} - {title} "
                                 << QStringList {
                                        "refused: {track}", "07 Ана Антић - AC_DC_ Maybe song.mp3", "refused: {track}"};
    // folder is held for every file, so the chain never reaches ext; the asterisk stands for the
    // temporary folder's name.
    QTest::addRow("file's own") << "insert"
                                << "{ext}-{folder|ext}-"
                                << QStringList {"jpg-*-photo.jpg", "mp3-*-song.mp3", "mp4-*-clip.mp4"};
    // The colon typed as literal text is refused for every file, with no field named.
    QTest::addRow("colon typed between fields") << "insert"
                                                << "{ext}: " << QStringList {"refused: 2", "refused: 2", "refused: 2"};
    // The field is worked out for every file, so the song and the video, which hold no make, are
    // refused even though their names do not contain "photo".
    QTest::addRow("replace by a field") << "replace"
                                        << "{make}"
                                        << QStringList {"Dravonix.jpg", "refused: {make}", "refused: {make}"};
    // An empty replacement leaves nothing before the extension, refused without a field.
    QTest::addRow("nothing left before the extension") << "pattern"
                                                       << "" << QStringList {"refused: 2", "refused: 2", "refused: 2"};
    // The pattern sees the name without its extension: the group gives "photo", then "-jpg"
    // follows, before ".jpg".
    QTest::addRow("pattern replace with a group and a field")
        << "pattern"
        << "\\1-{ext}" << QStringList {"photo-jpg.jpg", "song-mp3.mp3", "clip-mp4.mp4"};
}

void TestMetadata::operationsPutFieldsIntoNames()
{
    QFETCH(QString, operation);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    // One shared FileValues, handed to the operation, which reads files through it.
    auto values = std::make_shared<FileValues>();
    std::optional<talvero::Operation> built;
    if (operation == QLatin1String("insert"))
        built = talvero::insertFieldsOperation(text, true, false, false, 0, values);
    else if (operation == QLatin1String("replace"))
        built = talvero::replaceFieldsOperation(QStringLiteral("photo"), text, values);
    else
        built = talvero::patternReplaceFieldsOperation(QStringLiteral("^(.*)$"), text, values);
    QVERIFY(built && !built->renamesNothing());
    // Where the text holds a brace, the operation must read files.
    QVERIFY(built->readsFiles() || !text.contains(QLatin1Char('{')));
    QStringList expected;
    // The folder's name is the temporary folder's, which the test cannot write down.
    for (QString name : names)
        expected << name.replace(QLatin1Char('*'), QFileInfo(media.path()).fileName());
    QCOMPARE(namesBy(*built, {photo, song, video}), expected);
}

void TestMetadata::operationWithoutFieldsWorksAsThePlainOne()
{
    auto values = std::make_shared<FileValues>();
    const QStringList paths {photo, song};
    // "{{y}}" in the field version is the literal "{y}", so it must rename exactly as the plain
    // insert of "x{y}" does; with these arguments the text goes after the base name.
    const auto withFields = talvero::insertFieldsOperation(QStringLiteral("x{{y}}"), false, true, false, 0, values);
    const auto plain = talvero::insertOperation(QStringLiteral("x{y}"), false, true, false, 0);
    QVERIFY(!withFields->readsFiles());
    QCOMPARE(namesBy(*withFields, paths), namesBy(*plain, paths));
    QCOMPARE(namesBy(*withFields, paths), QStringList({"photox{y}.jpg", "songx{y}.mp3"}));
    // Nothing was read, since the text names no field.
    QCOMPARE(values->keptCount(), 0);
}

void TestMetadata::operationRefusesABadText()
{
    auto values = std::make_shared<FileValues>();
    const auto operation = talvero::insertFieldsOperation(QStringLiteral("{taken"), true, false, false, 0, values);
    // An unclosed brace yields an operation that renames nothing and keeps the parse error.
    QVERIFY(operation->renamesNothing());
    QCOMPARE(operation->fieldError->problem, TemplateError::Unclosed);
}

void TestMetadata::sortKeysFollowDateTaken()
{
    // Four sets of values: taken with an older modified date, recorded with a newer modified date,
    // modified alone, and none.
    FieldValues taken;
    taken[Field::Taken] = FieldValue::ofDate(wallClock(2025, 1, 1, 0, 0, 0));
    taken[Field::Modified] = FieldValue::ofDate(wallClock(2020, 1, 1, 0, 0, 0));
    FieldValues recorded;
    recorded[Field::Recorded] = FieldValue::ofDate(wallClock(2024, 1, 1, 0, 0, 0));
    recorded[Field::Modified] = FieldValue::ofDate(wallClock(2026, 1, 1, 0, 0, 0));
    FieldValues modifiedOnly;
    modifiedOnly[Field::Modified] = FieldValue::ofDate(wallClock(2023, 1, 1, 0, 0, 0));
    const FieldValues none;
    const FieldSet byTaken = talvero::metadata::dateTakenSortFields();
    const QList<qint64> keys {talvero::metadata::dateSortKey(none, byTaken),
                              talvero::metadata::dateSortKey(taken, byTaken),
                              talvero::metadata::dateSortKey(recorded, byTaken),
                              talvero::metadata::dateSortKey(modifiedOnly, byTaken),
                              talvero::metadata::dateSortKey(none, byTaken)};
    // orderByKeys returns indices in key order: modified alone (2023, index 3), recorded (2024,
    // index 2), taken (2025, index 1), then the two without any date in their first order, 0
    // before 4; so taken and recorded win over a file's own modified date.
    QCOMPARE(talvero::metadata::orderByKeys(keys), QList<int>({3, 2, 1, 0, 4}));
    const FieldSet byModified {Field::Modified};
    // Sorting by modified alone uses the first set's 2020 modified date, earlier than 2023.
    QVERIFY(talvero::metadata::dateSortKey(taken, byModified)
            < talvero::metadata::dateSortKey(modifiedOnly, byModified));
}

void TestMetadata::badInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // made from the test's own files where empty
    QTest::addColumn<Field>("field");
    // The expected shortfall; None means the value must be held.
    QTest::addColumn<Shortfall>("shortfall");

    // Rows with content are written as given; the others are built in badInput by data tag.
    QTest::addRow("text named .jpg") << "text.jpg" << QByteArray("just some words, no picture\n") << Field::Taken
                                     << Shortfall::Unreadable;
    QTest::addRow("empty .mp3") << "empty.mp3" << QByteArray("") << Field::Artist << Shortfall::Unreadable;
    QTest::addRow("text named .mp4") << "text.mp4" << QByteArray(4096, 'x') << Field::Recorded << Shortfall::Unreadable;
    // Starts the way a little-endian TIFF does, then holds garbage.
    QTest::addRow("text named .nef") << "text.nef" << QByteArray("II*\0garbage", 11) << Field::Taken
                                     << Shortfall::Unreadable;
    QTest::addRow("truncated JPEG") << "truncated.jpg" << QByteArray() << Field::Taken << Shortfall::None;
    QTest::addRow("EXIF pointing outside the file") << "outside.jpg" << QByteArray() << Field::Taken << Shortfall::None;
    QTest::addRow("long artist") << "long.mp3" << QByteArray() << Field::Artist << Shortfall::None;
    QTest::addRow("broken encoding") << "broken.mp3" << QByteArray() << Field::Artist << Shortfall::None;
    QTest::addRow("folder named .jpg") << "folder.jpg" << QByteArray() << Field::Taken << Shortfall::Unreadable;
    // A path whose parent is a regular file gives NoAccess.
    QTest::addRow("path through a file") << "text.jpg/inside.jpg" << QByteArray() << Field::Taken
                                         << Shortfall::NoAccess;
#ifdef Q_OS_UNIX
    // Two-gigabyte files made by resizing, never written, each expected Unreadable.
    QTest::addRow("sparse 2 GB .jpg") << "sparse.jpg" << QByteArray() << Field::Taken << Shortfall::Unreadable;
    QTest::addRow("sparse 2 GB .mp3") << "sparse.mp3" << QByteArray() << Field::Artist << Shortfall::Unreadable;
    QTest::addRow("sparse 2 GB .mp4") << "sparse.mp4" << QByteArray() << Field::Recorded << Shortfall::Unreadable;
    QTest::addRow("sparse 2 GB .tif") << "sparse.tif" << QByteArray() << Field::Taken << Shortfall::Unreadable;
    QTest::addRow("without read permission") << "locked.jpg" << QByteArray() << Field::Taken << Shortfall::NoAccess;
    QTest::addRow("named pipe") << "pipe.mp3" << QByteArray() << Field::Artist << Shortfall::Unreadable;
#endif
}

void TestMetadata::badInput()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(Field, field);
    QFETCH(Shortfall, shortfall);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    const QByteArray photoBytes = testsupport::readFile(photo);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QString expectedText;
    // Rows with content are written directly, and so is the empty MP3, whose content is empty on
    // purpose.
    if (!content.isEmpty() || name == QLatin1String("empty.mp3")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    } else if (tag == QLatin1String("truncated JPEG")) {
        // Cut in the middle of the picture, as a copy broken off: the date is there.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The sample photo minus its last 60 bytes; the row expects the date still held.
        file.write(photoBytes.left(photoBytes.size() - 60));
    } else if (tag == QLatin1String("EXIF pointing outside the file")) {
        QVERIFY(testsupport::makePhoto(
            path,
            {{QStringLiteral("Exif.Photo.DateTimeOriginal"), QStringLiteral("2025:07:14 10:32:11")},
             {QStringLiteral("Exif.Image.Make"), QStringLiteral("Far")}}));
        // Every offset of the first directory's entries is turned to point far past the file's end.
        QByteArray bytes = testsupport::readFile(path);
        // The TIFF header follows the six-byte "Exif\0\0" marker; when the marker is absent
        // indexOf gives -1 and tiff becomes 5, which fails the check below.
        const qsizetype tiff = bytes.indexOf("Exif\0\0", 0) + 6;
        QVERIFY(tiff > 6);
        // "II" marks little-endian byte order, otherwise big-endian is used; read32 reads four
        // bytes in that order.
        const bool little = bytes.at(tiff) == 'I';
        const auto read32 = [&](qsizetype at) {
            const auto b = [&](int i) { return quint32(uchar(bytes.at(at + i))); };
            return little ? b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24 : b(3) | b(2) << 8 | b(1) << 16 | b(0) << 24;
        };
        // Bytes 4 to 7 of the TIFF header give the first directory's offset from the header's
        // start; the directory opens with a two-byte count of 12-byte entries.
        const qsizetype directory = tiff + read32(tiff + 4);
        const int entries = little ? uchar(bytes.at(directory)) | uchar(bytes.at(directory + 1)) << 8
                                   : uchar(bytes.at(directory + 1)) | uchar(bytes.at(directory)) << 8;
        for (int i = 0; i < entries; ++i) {
            // The last four bytes of each entry hold its value or the offset of its value; all
            // four become 0x7F, an offset far past the end of the file.
            const qsizetype value = directory + 2 + 12 * i + 8;
            for (int j = 0; j < 4; ++j)
                bytes[value + j] = char(0x7F);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        shortfall = Shortfall::NotHeld; // the date's own offset now points nowhere
    } else if (tag == QLatin1String("long artist")) {
        // A thousand copies of one character must come back whole, with nothing cut.
        QVERIFY(testsupport::makeSong(path, {{QStringLiteral("artist"), QString(1000, QChar(0x0416))}}));
        expectedText = QString(1000, QChar(0x0416));
    } else if (tag == QLatin1String("broken encoding")) {
        // An ID3v2.3 tag by hand: its artist in UTF-16 holds half of a character and a control
        // character between letters.
        QVERIFY(testsupport::makeSong(path));
        // The frame's text starts with encoding byte 1, UTF-16 with a byte order mark, so each
        // letter that follows takes two bytes.
        const QByteArray text = QByteArray("\x01\xFF\xFE", 3)
            + QByteArray("A\0\x00\xD8"
                         "B\0\x07\0C\0",
                         10);
        // The frame header holds the id TPE1, a four-byte size of which only the last byte is set
        // (13 here) and two flag bytes, followed by the text.
        QByteArray frame = QByteArray("TPE1") + QByteArray(1, 0) + QByteArray(1, 0) + QByteArray(1, 0)
            + QByteArray(1, char(text.size())) + QByteArray(2, 0) + text;
        QByteArray tag = QByteArray("ID3\x03\x00\x00", 6);
        // The tag's size is syncsafe, seven bits per byte from high to low: the 23-byte frame
        // gives 0, 0, 0, 23.
        const int size = int(frame.size());
        tag += char((size >> 21) & 0x7F);
        tag += char((size >> 14) & 0x7F);
        tag += char((size >> 7) & 0x7F);
        tag += char(size & 0x7F);
        QByteArray audio = testsupport::readFile(path);
        if (audio.startsWith("ID3")) { // ffmpeg's own tag goes
            // The existing tag's syncsafe size, read from bytes 6 to 9, plus its 10-byte header is
            // cut from the front, so only the hand-made tag is left.
            const int own = ((audio.at(6) & 0x7F) << 21) | ((audio.at(7) & 0x7F) << 14) | ((audio.at(8) & 0x7F) << 7)
                | (audio.at(9) & 0x7F);
            audio.remove(0, 10 + own);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(tag + frame + audio);
        // Reading drops the lone surrogate and the control character, leaving "ABC".
        expectedText = QStringLiteral("ABC");
    } else if (tag == QLatin1String("folder named .jpg")) {
        // A directory whose name ends in .jpg.
        QVERIFY(QDir(folder.path()).mkdir(name));
    } else if (tag == QLatin1String("path through a file")) {
        // text.jpg is made as a file, so the path text.jpg/inside.jpg runs through it.
        testsupport::createFiles(folder.path(), {QStringLiteral("text.jpg")});
#ifdef Q_OS_UNIX
    } else if (tag.startsWith(QLatin1String("sparse"))) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(2) * 1024 * 1024 * 1024));
    } else if (tag == QLatin1String("without read permission")) {
        // A process with effective user id 0 can read the file despite its permissions, so the row
        // would test nothing.
        if (::geteuid() == 0)
            QSKIP("the superuser reads every file");
        QVERIFY(QFile::copy(photo, path));
        // Only the owner's write permission is left, so opening the file to read fails.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (tag == QLatin1String("named pipe")) {
        // A FIFO that no process writes to; the row expects Unreadable.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#endif
    }

    FileValues values;
    // Every field is read, and each must pass problemsOf whatever the damage.
    const FieldValues held = values.valuesOf(path, everyField());
    QVERIFY2(problemsOf(held, everyField()).isEmpty(), qPrintable(problemsOf(held, everyField())));
    QCOMPARE(held[field].shortfall, shortfall);
    if (!expectedText.isEmpty())
        QCOMPARE(held[field].text, expectedText);

    // The operation refuses the file with the reason, or names it by the value.
    const auto operation
        = talvero::insertFieldsOperation(QLatin1Char('{') + talvero::metadata::tokenOf(field) + QStringLiteral("} "),
                                         true,
                                         false,
                                         false,
                                         0,
                                         std::make_shared<FileValues>());
    // The operation got its own fresh FileValues, so the rule reads the file again instead of
    // using values kept by the read above.
    const auto rule = operation->batchRule(listed({path}), [] { return false; });
    const talvero::NewName answer = (*rule)(QFileInfo(path).fileName(), 0);
    if (shortfall == Shortfall::None) {
        QCOMPARE(answer.refusal, talvero::Refusal::None);
        QVERIFY(answer.name && isCleanText(*answer.name));
    } else {
        QCOMPARE(answer.field, int(field));
        // Each shortfall maps to its own refusal; NoAccess takes the last branch.
        QCOMPARE(answer.refusal,
                 shortfall == Shortfall::NotHeld          ? talvero::Refusal::FieldNotHeld
                     : shortfall == Shortfall::Unreadable ? talvero::Refusal::FieldUnreadable
                                                          : talvero::Refusal::FieldNoAccess);
    }
}

// A file rewritten and cut short over and over while it is read gives a value or a reason each
// time, never a crash.
void TestMetadata::fileChangingWhileRead()
{
    QTemporaryDir folder;
    const QByteArray photoBytes = testsupport::readFile(photo);
    const QByteArray songBytes = testsupport::readFile(song);
    const QString changingPhoto = folder.filePath(QStringLiteral("changing.jpg"));
    const QString changingRaw = folder.filePath(QStringLiteral("changing.tif"));
    const QString changingSong = folder.filePath(QStringLiteral("changing.mp3"));
    // Stop flag shared with the writer thread; it is atomic because the writer reads it while the
    // test sets it.
    std::atomic_bool done {false};
    std::thread writer([&] {
        // A fixed seed, so the writer's sequence of choices repeats from run to run.
        QRandomGenerator random(7);
        while (!done) {
            // The .tif path gets the photo's bytes, so the same content is also read as a TIFF.
            for (const auto& [path, bytes] : {std::pair {changingPhoto, photoBytes},
                                              std::pair {changingRaw, photoBytes},
                                              std::pair {changingSong, songBytes}}) {
                // Each pass truncates and rewrites all three files; a file that cannot be opened
                // is skipped for that pass.
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    continue;
                // Whole at times, so that some reads find the values.
                file.write(random.bounded(3) == 0 ? bytes : bytes.left(random.bounded(int(bytes.size()) + 1)));
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    // 150 rounds, each with a fresh FileValues, so every round reads the files anew.
    for (int round = 0; round < 150; ++round) {
        FileValues values;
        for (const QString& path : {changingPhoto, changingRaw, changingSong}) {
            const FieldValues read = values.valuesOf(path, everyField());
            const QString problems = problemsOf(read, everyField());
            if (!problems.isEmpty()) {
                done = true;
                // The writer is stopped and joined before QFAIL returns from the test, since
                // destroying a joinable std::thread at the end of the scope calls std::terminate.
                writer.join();
                QFAIL(qPrintable(problems));
            }
        }
    }
    done = true;
    writer.join();
}

void TestMetadata::mutatedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("photo") << "photo";
    // The photo's bytes under a .tif extension, so they are read as a whole TIFF.
    QTest::addRow("photo read whole, as a TIFF") << "tif";
    QTest::addRow("mp3") << "mp3";
    QTest::addRow("flac") << "flac";
    QTest::addRow("video") << "video";
}

// A small fuzz loop: a few hundred mutated copies of each kind of test file, every field read.
void TestMetadata::mutatedFiles()
{
    QFETCH(QString, kind);
    QString source = photo;
    QString extension = QStringLiteral("jpg");
    if (kind == QLatin1String("tif")) {
        extension = kind;
    } else if (kind == QLatin1String("mp3")) {
        source = song;
        extension = kind;
    } else if (kind == QLatin1String("flac")) {
        source = flac;
        extension = kind;
    } else if (kind == QLatin1String("video")) {
        source = video;
        extension = QStringLiteral("mp4");
    }
    const QByteArray original = testsupport::readFile(source);
    QVERIFY(!original.isEmpty());
    // A positive TALVERO_FUZZ_COPIES sets the number of copies; otherwise 300 are made.
    const int copies = qEnvironmentVariableIntValue("TALVERO_FUZZ_COPIES") > 0
        ? qEnvironmentVariableIntValue("TALVERO_FUZZ_COPIES")
        : 300;
    QTemporaryDir folder;
    // The seed differs by kind, so each kind gets its own sequence of mutations.
    QRandomGenerator random(quint32(qHash(kind)) + 36);
    FileValues values;
    int held = 0;
    for (int copy = 0; copy < copies; ++copy) {
        const QString path = folder.filePath(QStringLiteral("m%1.%2").arg(copy).arg(extension));
        QByteArray bytes = mutated(original, random);
        // One copy in three is mutated twice.
        if (random.bounded(3) == 0)
            bytes = mutated(bytes, random);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // One FileValues serves every copy; each copy is written under its own name and removed
        // after it is read.
        const FieldValues read = values.valuesOf(path, everyField());
        const QString problems = problemsOf(read, everyField());
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("copy %1: %2").arg(copy).arg(problems)));
        for (int i = 0; i < talvero::metadata::fieldCount; ++i)
            held += read[Field(i)].isHeld() && !talvero::metadata::fromFileSystem(Field(i));
        QFile::remove(path);
    }
    // The mutations leave most copies readable: the loop reaches the readers' depths.
    QVERIFY2(held > copies / 4, qPrintable(QString::number(held)));
}

QTEST_GUILESS_MAIN(TestMetadata)

#include "tst_metadata.moc"
