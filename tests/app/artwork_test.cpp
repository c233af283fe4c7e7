// The pictures the build drew are the ones the artwork code draws, pixel for pixel, and the
// windows show them.
#include "resources/pictures.h"
#include "tests/support/app_fixture.h"

#include <QImage>
#include <QLabel>
#include <QResource>

namespace {

QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(Artwork, EveryBuiltPictureIsBuiltAndIsTheDrawnOne) {
    const QStringList names = BuiltArtworkNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        EXPECT_TRUE(QResource(QStringLiteral(":/artwork/") + name).isValid()) << name.toStdString();
        const QImage drawn = DrawBuiltArtwork(name);
        ASSERT_FALSE(drawn.isNull()) << name.toStdString();
        EXPECT_EQ(BuiltArtworkImage(name), drawn) << name.toStdString();
    }
}

TEST(Artwork, OtherSizesAreDrawn) {
    const QSize about(433, 57);
    EXPECT_EQ(Pixels(BannerPicture(about)), Pixels(DrawBannerPicture(about)));
    const QSize router(96, 96);
    EXPECT_EQ(Pixels(RouterPicture(router)), Pixels(DrawRouterPicture(router)));
}

// The desktop entry's icon is drawn at each size it is installed in, not scaled from one: the
// picture fills its square at every size, leaves its corners clear, and at 64 is the window's.
TEST(Artwork, ProgramIconIsDrawnAtEachSize) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = Pixels(DrawProgramIcon(size));
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
        int left = size;
        int right = -1;
        for (int x = 0; x < size; ++x) {
            if (qAlpha(icon.pixel(x, size / 2)) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
        }
        EXPECT_LE(left, size / 10) << size;
        EXPECT_GE(right, size - 1 - size / 10) << size;
    }
    EXPECT_EQ(Pixels(DrawProgramIcon(64)), Pixels(ProgramIcon().pixmap(64, 64)));
}

class ArtworkWindow : public AppFixture {};

TEST_F(ArtworkWindow, MainWindowShowsTheBuiltPictures) {
    EXPECT_EQ(Pixels(form->Image_Logo->pixmap()), Pixels(DrawBannerPicture(QSize(698, 75))));
    const auto* router = form->findChild<QLabel*>(QStringLiteral("Image_Router"));
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(Pixels(router->pixmap()), Pixels(DrawRouterPicture(QSize(92, 92))));
    EXPECT_EQ(Pixels(ToolGlyph(QStringLiteral("close")).pixmap(32, 32)),
              Pixels(DrawToolGlyph(QStringLiteral("close"))));
}

} // namespace
