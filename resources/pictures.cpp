/*
 * Paints the pictures with QPainter and hands them out, taking ready pixels from the embedded
 * resources where they fit. A request for a buildable picture goes through Artwork, which looks
 * its name up in one fixed table and compares the size; a null pixmap from it tells the caller to
 * draw for itself. The same table sets the pixel format in which a picture is written and read
 * back, so a change to a drawing or to a table entry calls for the resources to be built again.
 */
#include "resources/pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <vector>

namespace {

const QColor kDeepBlue(0x00, 0x59, 0xB3);
const QColor kLightBlue(0xC1, 0xE0, 0xFF);
const QColor kMidBlue(0x51, 0xA8, 0xFF);

// The router puck: a flat cylinder with four arrows on its top.
void DrawRouter(QPainter& p, const QRectF& r) {
    // For a 92 x 92 router picture r is 84 high, so h is 23.52: the top spans y 22.48 to about
    // 50.7 and the lower rim reaches about 74.2.
    const qreal h = r.height() * 0.28;
    const QRectF top(r.left(), r.center().y() - h, r.width(), h * 1.2);
    QPainterPath body;
    body.moveTo(top.left(), top.center().y());
    body.lineTo(top.left(), top.center().y() + h);
    // Qt counts arc angles counter-clockwise from three o'clock, so 180 for 180 runs from the left
    // end through the bottom to the right: the front half of the lower rim, which is the top
    // ellipse moved down by h.
    body.arcTo(QRectF(top.left(), top.top() + h, top.width(), top.height()), 180, 180);
    body.lineTo(top.right(), top.center().y());
    body.closeSubpath();
    p.setPen(QPen(kDeepBlue.darker(130), 1.5));
    p.setBrush(kDeepBlue);
    p.drawPath(body);
    // The top is painted after the body because closing the body leaves a straight edge across the
    // middle of this ellipse, which it has to cover.
    p.setBrush(kMidBlue);
    p.drawEllipse(top);
    p.setPen(QPen(Qt::white, qMax<qreal>(1.5, r.width() / 40), Qt::SolidLine, Qt::RoundCap));
    const QPointF c = top.center();
    const qreal dx = top.width() * 0.32, dy = top.height() * 0.3;
    for (const auto& [sx, sy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const QPointF tip(c.x() + sx * dx, c.y() + sy * dy);
        const QPointF base(c.x() + sx * dx * 0.3, c.y() + sy * dy * 0.3);
        p.drawLine(base, tip);
    }
}

} // namespace

QPixmap DrawBannerPicture(const QSize& size) {
    // A new pixmap has undefined contents; the gradient below covers it completely with opaque
    // colour, and the banner's opaque flag in the table relies on that.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, kDeepBlue);
    g.setColorAt(0.65, kMidBlue);
    g.setColorAt(1, kLightBlue);
    p.fillRect(pixmap.rect(), g);
    // A faint network of links behind the name.
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    const int h = size.height();
    const QList<QPointF> nodes = {{size.width() * 0.55, h * 0.25},
                                  {size.width() * 0.66, h * 0.7},
                                  {size.width() * 0.78, h * 0.3},
                                  {size.width() * 0.9, h * 0.65},
                                  {size.width() * 0.97, h * 0.2}};
    for (int i = 0; i + 1 < nodes.size(); ++i)
        p.drawLine(nodes[i], nodes[i + 1]);
    p.setBrush(QColor(255, 255, 255, 110));
    for (const QPointF& n : nodes)
        p.drawEllipse(n, 3.5, 3.5);
    // The router and the text are placed by the height, not the width: at 75 high the router ends
    // at x 81.5 and the title starts at 91.
    DrawRouter(p, QRectF(14, h * 0.14, h * 0.9, h * 0.72));
    QFont f(QStringLiteral("Sans Serif"));
    // Its big title keeps its kerning, and the banner is the same whatever the application's
    // font asks (the build draws it without the program's settings).
    f.setStyleStrategy(QFont::PreferDefault);
    f.setBold(true);
    // Set in pixels, so the text keeps its proportion to the banner whatever the screen's
    // resolution; 75 high gives 31.5, cut to 31.
    f.setPixelSize(int(h * 0.42));
    p.setFont(f);
    p.setPen(QColor(0xDD, 0xEE, 0xFF));
    p.drawText(QRectF(h + 16, 0, size.width(), h * 0.66), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("NOSKA QTV"));
    f.setBold(false);
    f.setPixelSize(int(h * 0.17));
    p.setFont(f);
    p.drawText(QRectF(h + 18, h * 0.66, size.width(), h * 0.3), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Cisco IOS scripts for routers, access points and switches"));
    return pixmap;
}

QPixmap DrawRouterPicture(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawRouter(p, QRectF(4, 4, size.width() - 8, size.height() - 8));
    return pixmap;
}

QPixmap DrawProgramIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Dividing by 16.0 keeps the fraction: a size of 100 gives a margin of 6.25, not 6.
    const qreal margin = size / 16.0;
    DrawRouter(p, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    return pixmap;
}

// The switch: a flat box, two rows of ports on its face and two arrows over them.
QPixmap SwitchPicture(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(4, size.height() * 0.35, size.width() - 8, size.height() * 0.4);
    p.setPen(QPen(kDeepBlue.darker(130), 1.5));
    p.setBrush(kDeepBlue);
    p.drawRoundedRect(box, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kLightBlue);
    // The face is 14 port widths across: the six ports start at 1, 3, 5, 7, 9 and 11, with a gap
    // of one width between them.
    const qreal portW = box.width() / 14;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i)
            p.drawRect(QRectF(box.left() + portW * (1 + 2 * i),
                              box.top() + box.height() * (0.2 + 0.4 * row), portW,
                              box.height() * 0.25));
    p.setPen(QPen(kMidBlue, qMax<qreal>(1.5, size.width() / 30), Qt::SolidLine, Qt::RoundCap));
    const qreal y1 = size.height() * 0.14, y2 = size.height() * 0.26;
    const qreal left = size.width() * 0.25, right = size.width() * 0.75;
    p.drawLine(QPointF(left, y1), QPointF(right, y1));
    // A single barb makes the arrow head: above the line for the one pointing right, below it for
    // the one pointing left, which keeps the barbs out of the space between the two.
    p.drawLine(QPointF(right, y1), QPointF(right - 6, y1 - 4));
    p.drawLine(QPointF(left, y2), QPointF(right, y2));
    p.drawLine(QPointF(left, y2), QPointF(left + 6, y2 + 4));
    return pixmap;
}

// An unknown name is no failure: it gives a fully transparent 32 x 32 pixmap, which is not null.
QPixmap DrawToolGlyph(const QString& which) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDeepBlue, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (which == QLatin1String("configure")) {
        DrawRouter(p, QRectF(2, 4, 28, 24));
    } else if (which == QLatin1String("saved")) {
        p.setBrush(kLightBlue);
        p.drawRect(QRectF(6, 4, 20, 24));
        for (int y = 10; y <= 22; y += 6)
            p.drawLine(10, y, 22, y);
    } else if (which == QLatin1String("calculator")) {
        p.setBrush(kLightBlue);
        p.drawRoundedRect(QRectF(6, 3, 20, 26), 3, 3);
        p.drawRect(QRectF(9, 6, 14, 6));
        // Two rows of three keys, at y 16 and 22; the round pen makes each point a dot 2.5 wide.
        for (int y = 16; y <= 24; y += 6)
            for (int x = 11; x <= 21; x += 5)
                p.drawPoint(x, y);
    } else if (which == QLatin1String("close")) {
        p.setPen(QPen(QColor(0xB3, 0x1E, 0x00), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(9, 9, 23, 23);
        p.drawLine(23, 9, 9, 23);
    }
    return pixmap;
}

QPixmap DrawCalculatorMenuPicture() {
    QPixmap pixmap(16, 16);
    pixmap.fill(kLightBlue);
    // Antialiasing stays off, so whole coordinates give hard edges. The outline of the 13 x 15
    // rectangle covers 14 x 16 pixels.
    QPainter p(&pixmap);
    p.setPen(kDeepBlue);
    p.setBrush(Qt::white);
    p.drawRect(1, 0, 13, 15);
    p.fillRect(3, 2, 10, 4, kMidBlue);
    for (int y = 8; y <= 12; y += 4)
        for (int x = 3; x <= 11; x += 4)
            p.fillRect(x, y, 2, 2, kDeepBlue);
    return pixmap;
}

namespace {

// The pictures the start shows, drawn when the program is built (write_artwork) at the sizes
// the windows use: the program shows their pixels as they are, without drawing.
struct BuiltArtwork {
    QString name;
    QSize size;
    // Opaque to its edges: kept without an alpha channel.
    bool opaque;
    // A plain function pointer, so a lambda here can capture nothing and has to repeat the entry's
    // size. The two must agree, or the built bytes fail the length check in Artwork.
    QPixmap (*draw)();
};

// Made at the first call and not changed afterwards, so pointers to its entries stay valid.
const std::vector<BuiltArtwork>& BuiltArtworkList() {
    static const std::vector<BuiltArtwork> list = {
        {QStringLiteral("banner"), QSize(698, 75), true,
         [] { return DrawBannerPicture(QSize(698, 75)); }},
        {QStringLiteral("router-92"), QSize(92, 92), false,
         [] { return DrawRouterPicture(QSize(92, 92)); }},
        {QStringLiteral("router-64"), QSize(64, 64), false,
         [] { return DrawRouterPicture(QSize(64, 64)); }},
        {QStringLiteral("glyph-configure"), QSize(32, 32), false,
         [] { return DrawToolGlyph(QStringLiteral("configure")); }},
        {QStringLiteral("glyph-saved"), QSize(32, 32), false,
         [] { return DrawToolGlyph(QStringLiteral("saved")); }},
        {QStringLiteral("glyph-calculator"), QSize(32, 32), false,
         [] { return DrawToolGlyph(QStringLiteral("calculator")); }},
        {QStringLiteral("glyph-close"), QSize(32, 32), false,
         [] { return DrawToolGlyph(QStringLiteral("close")); }},
        {QStringLiteral("calculator-menu"), QSize(16, 16), true, &DrawCalculatorMenuPicture},
    };
    return list;
}

const BuiltArtwork* FindBuiltArtwork(const QString& name) {
    for (const BuiltArtwork& artwork : BuiltArtworkList())
        if (artwork.name == name)
            return &artwork;
    return nullptr;
}

// Both formats take 32 bits a pixel, so rows need no padding and the raw bytes can be read back
// from width and height alone.
QImage::Format BuiltFormat(const BuiltArtwork& artwork) {
    return artwork.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

// The built picture of that name and size, or the drawn one where the program holds none (the
// tool that builds them).
QPixmap Artwork(const QString& name, const QSize& size) {
    const BuiltArtwork* artwork = FindBuiltArtwork(name);
    // Null means the table has no such picture at this size; the caller then draws it.
    if (!artwork || artwork->size != size)
        return QPixmap();
    const QResource built(QStringLiteral(":/artwork/") + name);
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    // The image is laid over the resource's bytes without decoding them, so they must be
    // uncompressed and of the exact length: 698 x 75 x 4 = 209400 for the banner. Otherwise the
    // picture is drawn.
    if (built.isValid() && built.size() == bytes &&
        built.compressionAlgorithm() == QResource::NoCompression)
        return QPixmap::fromImage(
            QImage(built.data(), size.width(), size.height(), BuiltFormat(*artwork)));
    return artwork->draw();
}

} // namespace

QStringList BuiltArtworkNames() {
    QStringList names;
    for (const BuiltArtwork& artwork : BuiltArtworkList())
        names << artwork.name;
    return names;
}

// An unknown name gives a null image, which write_artwork reports as exit code 2.
QImage DrawBuiltArtwork(const QString& name) {
    const BuiltArtwork* artwork = FindBuiltArtwork(name);
    return artwork ? artwork->draw().toImage().convertToFormat(BuiltFormat(*artwork)) : QImage();
}

// Converted to the same format as DrawBuiltArtwork uses, so that the two images can be compared
// directly.
QImage BuiltArtworkImage(const QString& name) {
    const BuiltArtwork* artwork = FindBuiltArtwork(name);
    return artwork ? Artwork(name, artwork->size).toImage().convertToFormat(BuiltFormat(*artwork))
                   : QImage();
}

QPixmap BannerPicture(const QSize& size) {
    const QPixmap built = Artwork(QStringLiteral("banner"), size);
    return built.isNull() ? DrawBannerPicture(size) : built;
}

QPixmap RouterPicture(const QSize& size) {
    // The name holds the width alone; the size check in Artwork sorts out the rest. A size of 92 x
    // 50 finds "router-92", fails against 92 x 92 and is drawn.
    const QPixmap built = Artwork(QStringLiteral("router-%1").arg(size.width()), size);
    return built.isNull() ? DrawRouterPicture(size) : built;
}

QIcon ProgramIcon() {
    return QIcon(RouterPicture(QSize(64, 64)));
}

QIcon ToolGlyph(const QString& which) {
    const QPixmap built = Artwork(QStringLiteral("glyph-") + which, QSize(32, 32));
    return QIcon(built.isNull() ? DrawToolGlyph(which) : built);
}

// Needs no fallback of its own: name and size are those of the table entry, so Artwork either
// finds the pixels or draws them.
QPixmap CalculatorMenuPicture() {
    return Artwork(QStringLiteral("calculator-menu"), QSize(16, 16));
}
