#pragma once

#include "metadata/metadatareader.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTest>

// A build made without the libraries that read photos, songs and videos (the Windows build) has
// nothing to read them with, and no programs to make them: the tests that need them skip.
#define SKIP_UNLESS_FILES_ARE_READ()                                                                                   \
    do {                                                                                                               \
        if (!talvero::metadata::readsWhatFilesHold())                                                                  \
            QSKIP("This build reads no photos, songs or videos");                                                      \
    } while (false)

// Small photos, songs and videos with what they hold set, made by the tests themselves: photos
// written by QImage with their EXIF set through the exiv2 program, songs and videos made by the
// ffmpeg program (both installed by scripts/install-deps.sh).
namespace testsupport {

// A JPEG of width x height pixels with the given EXIF or XMP values set by the exiv2 program, as
// "set KEY VALUE" commands take them: {"Exif.Photo.DateTimeOriginal", "2025:07:14 10:32:11"}.
// Returns false (with a warning saying why) when it could not be made.
bool makePhoto(const QString& path, const QMap<QString, QString>& tags = {}, int width = 16, int height = 12);

// A fifth of a second of silence in the format the name's extension says (mp3, flac, wav,
// ogg, m4a), tagged by ffmpeg: {"artist", "Someone"}, {"track", "7/12"}, {"disc", "1/2"}.
bool makeSong(const QString& path, const QMap<QString, QString>& tags = {});

// A second of a test picture, width x height, in the container the name's extension says, with
// its time of recording (ISO 8601, UTC: "2025-07-14T08:45:00Z") when one is given.
bool makeVideo(const QString& path, const QString& creationTime = QString(), int width = 64, int height = 48);

// Runs one of those programs; false, with its output as a warning, when it fails.
bool runTool(const QString& program, const QStringList& arguments);

} // namespace testsupport
