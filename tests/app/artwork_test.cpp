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
