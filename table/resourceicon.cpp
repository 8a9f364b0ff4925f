/*
 * Builds icons from the images in the program's ":/ikononice/" resources and decodes them only
 * when they are drawn. resourceIcon wraps a file name in a ResourceIconEngine. When a pixmap is
 * asked for, the engine turns the asked size into one no larger than the original, read from the
 * PNG header alone. It then takes the smallest square rendition at least that large, found under a
 * folder named by its side with the same base name, or else the original. The result is scaled to
 * fit and cached by size and mode.
 */
#include "table/resourceicon.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <optional>

namespace {

const QString collection = QStringLiteral(":/ikononice/");

// The renditions drawn for small sizes: raw RGBA pixels at 16 and 32 pixels, which take
// no decoding, and a PNG at 64 pixels.
struct Rendition
{
    int side;
    const char* suffix;
};
constexpr Rendition renditions[] = {{16, ".rgba"}, {32, ".rgba"}, {64, ".png"}};

// Cuts at the last dot: "warning.png" gives "warning"; a name with no dot stays whole, since
// left(-1) returns the whole string.
QString baseName(const QString& fileName)
{
    return fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
}

QImage readRendition(const QString& path, int side)
{
    // A raw rendition is used only when stored uncompressed and exactly side×side×4 bytes (4096
    // for 32); otherwise the null image lets imageFor try the next rendition.
    if (path.endsWith(QLatin1String(".rgba"))) {
        const QResource resource(path);
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
            || resource.size() != qint64(side) * side * 4)
            return QImage();
        // The resource's bytes stay in place; the pixmap made from this gets its own copy.
        return QImage(resource.data(), side, side, side * 4, QImage::Format_RGBA8888);
    }
    return QImageReader(path, "png").read();
}

class ResourceIconEngine final : public QIconEngine
{
public:
    explicit ResourceIconEngine(const QString& fileName) : fileName(fileName) { }

    QIconEngine* clone() const override { return new ResourceIconEngine(fileName); }
    QString key() const override { return QStringLiteral("talvero.resource"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QSize full = originalSize();
        // Fits the original's shape inside the asked box but never beyond the original: a 48×24
        // original asked at 64×64 gives 48×24, at 16×16 gives 16×8.
        return full.isValid() ? full.scaled(size, Qt::KeepAspectRatio).boundedTo(full) : QSize();
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Rendition& rendition : renditions) {
            if (QFile::exists(renditionPath(rendition)))
                sizes.append(QSize(rendition.side, rendition.side));
        }
        if (originalSize().isValid())
            sizes.append(originalSize());
        return sizes;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // The state is ignored, and the size counts device pixels: 16 at ratio 2 draws from 32.
        const QSize wanted = actualSize(size * scale, mode, QIcon::Off);
        if (!wanted.isValid())
            return QPixmap();
        // Such as "32x32/0". The scale is not part of the key, only the size it produced.
        const QString cacheKey = QStringLiteral("%1x%2/%3").arg(wanted.width()).arg(wanted.height()).arg(int(mode));
        if (const auto cached = pixmaps.constFind(cacheKey); cached != pixmaps.cend())
            return *cached;

        // Renditions are square, so the longer side chooses one.
        QImage image = imageFor(qMax(wanted.width(), wanted.height()));
        if (image.isNull())
            return QPixmap();
        if (image.size() != wanted)
            image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap shown = QPixmap::fromImage(image);
        // Disabled, active or selected looks come from the application style, made from the normal
        // pixmap.
        if (mode != QIcon::Normal) {
            const QStyleOption option;
            shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
        }
        shown.setDevicePixelRatio(scale);
        pixmaps.insert(cacheKey, shown);
        return shown;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    // An icon whose original header cannot be read counts as null, and actualSize then gives an
    // invalid size.
    bool isNull() override { return !originalSize().isValid(); }

private:
    QString renditionPath(const Rendition& rendition) const
    {
        return collection + QString::number(rendition.side) + QLatin1Char('/') + baseName(fileName)
            + QLatin1String(rendition.suffix);
    }

    // The smallest image drawn at least this large, else the original.
    QImage imageFor(int side)
    {
        for (const Rendition& rendition : renditions) {
            // A rendition is never used above the original's width. A 24-pixel original asked at
            // 20 skips the 32-pixel rendition and falls back to the original.
            if (rendition.side >= side && rendition.side <= originalSize().width()) {
                const QImage image = readRendition(renditionPath(rendition), rendition.side);
                if (!image.isNull())
                    return image;
            }
        }
        return QImageReader(collection + fileName, "png").read();
    }

    QSize originalSize()
    {
        if (!original)
            original = QImageReader(collection + fileName, "png").size(); // reads the header only
        return *original;
    }

    const QString fileName;
    std::optional<QSize> original;
    QHash<QString, QPixmap> pixmaps;
};

} // namespace

QIcon resourceIcon(const QString& fileName)
{
    return QIcon(new ResourceIconEngine(fileName));
}
