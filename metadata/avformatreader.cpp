/*
 * Reads a video's time of recording, duration and frame size from its container through
 * libavformat. read narrows the fields asked for to those this reader gives, then opens the file
 * with an interrupt callback tied to the caller's stop function. If the file cannot be opened,
 * every field given is marked Unreadable; otherwise each field is taken from the opened context,
 * and the context is closed before read returns. The constructor silences the library's log for
 * the whole process.
 */
#include "metadata/avformatreader.h"

#include <QFile>
#include <QStringList>
#include <QTimeZone>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
}

namespace talvero::metadata {

namespace {

// Lowercase extensions without the dot; readsType matches them case-sensitively, so "MP4" matches
// only if the caller lowered it first.
const QStringList videoTypes {QStringLiteral("mp4"),
                              QStringLiteral("m4v"),
                              QStringLiteral("mov"),
                              QStringLiteral("qt"),
                              QStringLiteral("mkv"),
                              QStringLiteral("webm"),
                              QStringLiteral("avi"),
                              QStringLiteral("3gp"),
                              QStringLiteral("3g2"),
                              QStringLiteral("mts"),
                              QStringLiteral("m2ts"),
                              QStringLiteral("wmv"),
                              QStringLiteral("flv"),
                              QStringLiteral("mpg"),
                              QStringLiteral("mpeg")};

// The container's time of recording. Most write it in UTC ("2025-07-14T08:45:00.000000Z"), which
// becomes this computer's local time, the one a camera's clock shows; a time written with its own
// offset (as phones write com.apple.quicktime.creationdate) is kept as written.
QDateTime recordingTime(const AVDictionary* metadata)
{
    // The phone's tag is cut to its first 19 characters, so "2025-07-14T10:45:00+0200" keeps 10:45
    // and drops the offset.
    if (const AVDictionaryEntry* local = av_dict_get(metadata, "com.apple.quicktime.creationdate", nullptr, 0)) {
        const QDateTime written = QDateTime::fromString(QString::fromUtf8(local->value).left(19), Qt::ISODate);
        if (written.isValid())
            return wallClock(written.date(), written.time());
    }
    const AVDictionaryEntry* entry = av_dict_get(metadata, "creation_time", nullptr, 0);
    if (!entry)
        return QDateTime();
    QString text = QString::fromUtf8(entry->value).trimmed();
    // Fractions and the "Z" fall beyond the first 19 characters, so "2025-07-14T08:45:00.000000Z"
    // parses as 08:45:00 with no zone yet.
    QDateTime utc = QDateTime::fromString(text.left(19), Qt::ISODate);
    if (!utc.isValid())
        return QDateTime();
    // Zero is what a camera writes that has no clock.
    if (utc.date().year() <= 1970)
        return QDateTime();
    // Marking the parsed time as UTC before converting is what moves it to local time; without it,
    // toLocalTime would treat the text as local already.
    utc.setTimeZone(QTimeZone::utc());
    const QDateTime local = utc.toLocalTime();
    return wallClock(local.date(), local.time());
}

// Carries a pointer to the caller's stop function to the C callback. It lives on read's stack, so
// the context must be closed or freed before read returns.
struct Stopper
{
    const std::function<bool()>* stop;
};

// libavformat calls this during blocking reads; returning 1 makes it abandon the operation. An
// empty std::function counts as never stopping.
int interrupted(void* opaque)
{
    const auto* stopper = static_cast<const Stopper*>(opaque);
    return *stopper->stop && (*stopper->stop)() ? 1 : 0;
}

} // namespace

AvFormatReader::AvFormatReader()
{
    // Damaged files are told on their rows, not on the standard error.
    av_log_set_level(AV_LOG_QUIET);
}

bool AvFormatReader::readsType(QStringView extension) const
{
    return videoTypes.contains(extension);
}

FieldSet AvFormatReader::fields() const
{
    return {Field::Recorded, Field::Duration, Field::Width, Field::Height};
}

void AvFormatReader::read(const QString& path,
                          FieldSet wanted,
                          FieldValues& values,
                          const std::function<bool()>& stop) const
{
    // Only fields both asked for and given by this reader are written; any others in values stay
    // untouched.
    const FieldSet given = wanted.common(fields());
    AVFormatContext* context = avformat_alloc_context();
    if (!context) {
        for (int i = 0; i < fieldCount; ++i) {
            if (given.contains(Field(i)))
                values[Field(i)] = FieldValue::missing(Shortfall::Unreadable);
        }
        return;
    }
    Stopper stopper {&stop};
    // Set before avformat_open_input so that opening a slow file can already be interrupted.
    context->interrupt_callback.callback = interrupted;
    context->interrupt_callback.opaque = &stopper;
    // On failure the library frees the context itself.
    if (avformat_open_input(&context, QFile::encodeName(path).constData(), nullptr, nullptr) != 0) {
        for (int i = 0; i < fieldCount; ++i) {
            if (given.contains(Field(i)))
                values[Field(i)] = FieldValue::missing(Shortfall::Unreadable);
        }
        return;
    }
    if (given.contains(Field::Recorded))
        values[Field::Recorded] = FieldValue::ofDate(recordingTime(context->metadata));
    if (given.contains(Field::Duration)) {
        // The context's duration is in AV_TIME_BASE units (microseconds), so dividing by
        // AV_TIME_BASE / 1000 gives milliseconds: 12,345,678 becomes 12345.
        values[Field::Duration] = context->duration > 0 && context->duration != AV_NOPTS_VALUE
            ? FieldValue::ofNumber(context->duration / (AV_TIME_BASE / 1000))
            : FieldValue::missing(Shortfall::NotHeld);
    }
    // Width and Height are both written when either is asked for.
    if (given.contains(Field::Width) || given.contains(Field::Height)) {
        qint64 width = 0;
        qint64 height = 0;
        for (unsigned int i = 0; i < context->nb_streams; ++i) {
            const AVStream* stream = context->streams[i];
            // The first video stream that is not an attached picture (cover art) gives the size;
            // later streams are never looked at, even when that one reports zero.
            if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO
                || (stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
                continue;
            width = stream->codecpar->width;
            height = stream->codecpar->height;
            break;
        }
        // A size of zero means no video stream was found or it gave no size, and is reported as
        // not held.
        values[Field::Width] = width > 0 ? FieldValue::ofNumber(width) : FieldValue::missing(Shortfall::NotHeld);
        values[Field::Height] = height > 0 ? FieldValue::ofNumber(height) : FieldValue::missing(Shortfall::NotHeld);
    }
    avformat_close_input(&context);
}

} // namespace talvero::metadata
