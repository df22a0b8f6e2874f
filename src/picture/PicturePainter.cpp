#include "picture/PicturePainter.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <map>
#include <tuple>

namespace {

// An avatar decoded at the size it is shown, straight from its bytes (so a drawing is drawn
// at that size rather than scaled afterwards).
QImage decodeAt(const QByteArray& bytes, const QSize& size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.size() != size)
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (!image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

PaintedPicture paintPicture(const PictureLayout& layout,
                            const std::vector<AvatarFetcher::Avatar>& avatars)
{
    PaintedPicture picture;
    picture.image = QImage(layout.size.width, layout.size.height, QImage::Format_RGB32);
    picture.image.fill(Qt::white);
    QPainter painter(&picture.image);
    // One decoded picture for every avatar and size it is shown at.
    std::map<std::tuple<std::size_t, int, int>, QImage> decoded;
    for (const PlacedAvatar& placed : layout.avatars) {
        const QSize size(placed.image.width, placed.image.height);
        const auto key = std::make_tuple(placed.avatar, size.width(), size.height());
        auto found = decoded.find(key);
        if (found == decoded.end()) {
            const bool ok = placed.avatar < avatars.size() && avatars[placed.avatar].ok();
            found =
                decoded.emplace(key, ok ? decodeAt(avatars[placed.avatar].bytes, size) : QImage())
                    .first;
        }
        if (found->second.isNull()) {
            painter.fillRect(
                QRect(placed.cell.x, placed.cell.y, placed.cell.width, placed.cell.height),
                kFailedAvatarColour);
            ++picture.greyCells;
        } else {
            painter.drawImage(QPoint(placed.image.x, placed.image.y), found->second);
        }
    }
    return picture;
}
