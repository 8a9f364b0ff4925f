/*
 * Makes small media files for tests by driving external programs: photos are painted by QImage and
 * then tagged by exiv2, while songs and videos are generated entirely by ffmpeg from its lavfi
 * sources. Each maker hands its final command to runTool(), which waits for the program and turns
 * any failure into false with a warning carrying the program's output.
 */
#include "tests/support/mediafiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QtDebug>

namespace testsupport {

bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    // Merged channels let readAll() return standard error too, so the warning carries the
    // program's own error message.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    // A program still running after 60 seconds, one that cannot start, one that crashes and one
    // with a nonzero exit code all end here.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(QLatin1Char(' ')) << "failed:" << tool.errorString()
                             << tool.readAll();
        return false;
    }
    return true;
}

bool makePhoto(const QString& path, const QMap<QString, QString>& tags, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The top-left quarter is painted another colour so the JPEG has real content: a 16 x 12 photo
    // gets an 8 x 6 block.
    image.fill(QColor(40, 120, 200));
    {
        // The painter lives in its own block so painting has ended before the image is saved.
        QPainter painter(&image);
        painter.fillRect(0, 0, width / 2, height / 2, QColor(220, 180, 40));
    }
    if (!image.save(path, "JPG")) {
        qWarning() << "QImage could not write" << path;
        return false;
    }
    // With no tags the file stays as QImage wrote it, and exiv2 is never run.
    if (tags.isEmpty())
        return true;
    QStringList arguments;
    for (auto tag = tags.cbegin(); tag != tags.cend(); ++tag)
        arguments << QStringLiteral("-M") << QStringLiteral("set %1 %2").arg(tag.key(), tag.value());
    arguments << QStringLiteral("modify") << path;
    return runTool(QStringLiteral("exiv2"), arguments);
}

bool makeSong(const QString& path, const QMap<QString, QString>& tags)
{
    // anullsrc makes 8000 Hz mono silence and -t 0.2 cuts it to a fifth of a second; -y overwrites
    // an existing file and -nostdin keeps ffmpeg off the test's input.
    QStringList arguments {QStringLiteral("-nostdin"),
                           QStringLiteral("-loglevel"),
                           QStringLiteral("error"),
                           QStringLiteral("-y"),
                           QStringLiteral("-f"),
                           QStringLiteral("lavfi"),
                           QStringLiteral("-i"),
                           QStringLiteral("anullsrc=r=8000:cl=mono"),
                           QStringLiteral("-t"),
                           QStringLiteral("0.2")};
    // Only mp3 and ogg get an explicit encoder; for any other extension ffmpeg picks its default
    // one for the container.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("mp3"))
        arguments << QStringLiteral("-c:a") << QStringLiteral("libmp3lame") << QStringLiteral("-b:a")
                  << QStringLiteral("8k");
    else if (extension == QLatin1String("ogg"))
        arguments << QStringLiteral("-c:a") << QStringLiteral("libvorbis");
    // Each tag goes in as -metadata key=value: {"artist", "Someone"} becomes -metadata
    // artist=Someone.
    for (auto tag = tags.cbegin(); tag != tags.cend(); ++tag)
        arguments << QStringLiteral("-metadata") << QStringLiteral("%1=%2").arg(tag.key(), tag.value());
    arguments << path;
    return runTool(QStringLiteral("ffmpeg"), arguments);
}

bool makeVideo(const QString& path, const QString& creationTime, int width, int height)
{
    // testsrc draws a test pattern of the given size at 5 frames per second for one second, 5
    // frames in all; the default 64 x 48 gives size=64x48.
    QStringList arguments {QStringLiteral("-nostdin"),
                           QStringLiteral("-loglevel"),
                           QStringLiteral("error"),
                           QStringLiteral("-y"),
                           QStringLiteral("-f"),
                           QStringLiteral("lavfi"),
                           QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=%1x%2:rate=5").arg(width).arg(height),
                           QStringLiteral("-t"),
                           QStringLiteral("1"),
                           QStringLiteral("-pix_fmt"),
                           QStringLiteral("yuv420p")};
    // With an empty creation time no creation_time tag is written at all.
    if (!creationTime.isEmpty())
        arguments << QStringLiteral("-metadata") << QStringLiteral("creation_time=%1").arg(creationTime);
    arguments << path;
    return runTool(QStringLiteral("ffmpeg"), arguments);
}

} // namespace testsupport
