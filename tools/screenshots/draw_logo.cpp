// Draws the application logo, assets/images/logo.png: a sage-green
// rounded tile with a small keyboard of three white and two black keys.
// The desktop icons in packaging/icons are the same drawing at other sizes.
// Usage: qv_draw_logo OUTPUT.png [EDGE]   (EDGE in pixels, 128 by default)

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    bool edgeRead = true;
    const int pixels = argc == 3 ? QByteArray(argv[2]).toInt(&edgeRead) : 128;
    if (argc < 2 || argc > 3 || !edgeRead || pixels < 16 || pixels > 1024) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [EDGE]   (EDGE from 16 to 1024)\n", argv[0]);
        return 2;
    }

    // The drawing is made on a 128-unit tile and scaled to the size asked for.
    constexpr int edge = 128;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels / qreal(edge), pixels / qreal(edge));

    QLinearGradient tile(0, 0, edge, edge);
    tile.setColorAt(0, QColor(0xB4, 0xDA, 0xCF));
    tile.setColorAt(1, QColor(0x5E, 0x9A, 0x89));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(4, 4, edge - 8, edge - 8), 28, 28);

    const QRectF keys(24, 30, 80, 68);
    const qreal white = keys.width() / 3;
    painter.setBrush(QColor(0xF2, 0xF2, 0xF2));
    for (int i = 0; i < 3; ++i) {
        QPainterPath key;
        key.addRoundedRect(QRectF(keys.left() + i * white + 1.5, keys.top(), white - 3, keys.height()), 6, 6);
        painter.drawPath(key);
    }
    painter.setBrush(QColor(0x05, 0x05, 0x05));
    const qreal black = white * 0.56;
    for (int i = 1; i < 3; ++i)
        painter.drawRoundedRect(
            QRectF(keys.left() + i * white - black / 2, keys.top() - 1, black, keys.height() * 0.58), 4, 4);
    painter.end();

    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
