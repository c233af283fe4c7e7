// The banner the build drew is the one the artwork code draws, pixel for pixel, and the main
// window shows it.
#include "resources/pictures.h"
#include "tests/support/app_fixture.h"

#include <QImage>
#include <QLabel>
#include <QResource>

namespace {

QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(Artwork, BuiltBannerIsTheDrawnOne) {
    ASSERT_TRUE(QResource(QStringLiteral(":/artwork/banner.rgb32")).isValid());
    const QImage built = Pixels(BannerPicture(BuiltBannerSize()));
    ASSERT_EQ(built.size(), BuiltBannerSize());
    EXPECT_EQ(built, Pixels(DrawBannerPicture(BuiltBannerSize())));
}

TEST(Artwork, OtherSizesAreDrawn) {
    const QSize about(433, 57);
    EXPECT_EQ(Pixels(BannerPicture(about)), Pixels(DrawBannerPicture(about)));
}

class ArtworkWindow : public AppFixture {};

TEST_F(ArtworkWindow, MainWindowShowsTheBuiltBanner) {
    EXPECT_EQ(Pixels(form->Image_Logo->pixmap()), Pixels(BannerPicture(BuiltBannerSize())));
}

} // namespace
