/*
 * Pins down how the popup menus are painted, first for a single item drawn on an in-memory image
 * and then for the real menus of the main window. The image tests have Drawn paint one item over a
 * canvas of a known colour, then tell fill, untouched canvas and text ink apart by exact colour.
 * The window tests pop a menu up, grab it and look for the same picture at the same offset of 4, 2
 * inside the item. The remaining tests cover what the menus hold, how wide their items are and
 * which view each item opens.
 */
#include "app/menu_item_drawing.h"
#include "platform/owner_drawn_menu.h"
#include "resources/pictures.h"
#include "tests/support/app_fixture.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QToolButton>

namespace {

// Must differ from both fills and both text colours: a pixel that still has it proves that nothing
// was drawn there.
const QColor kUnderneath(0xFF, 0x00, 0xFF);
// Not black, so that the black text of a highlighted item can be told from the kept pen colour of
// a plain one.
const QColor kMenuText(0x80, 0x00, 0x00);
// Set away from the canvas origin, so that drawing at canvas instead of item coordinates shows up.
// QRect edges are inclusive: right() is 5 + 260 - 1 = 264 and bottom() is 30 + 22 - 1 = 51.
const QRect kItem(5, 30, 260, 22);

// A fixed family and pixel size, used both for drawing and for measuring, so the expected advances
// match the drawn text whatever the screen's resolution.
QFont TestFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// An item drawn over a canvas painted kUnderneath, with the menu's text colour kMenuText.
QImage Drawn(bool highlighted, const QString& text) {
    QImage image(280, 80, QImage::Format_RGB32);
    image.fill(kUnderneath);
    QPainter canvas(&image);
    // Font and pen are set before the call because DrawMenuItem is given no others.
    canvas.setFont(TestFont());
    canvas.setPen(kMenuText);
    DrawMenuItem(canvas, kItem, highlighted, text, CalculatorMenuPicture());
    return image;
}

QColor At(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

// The pixels of the item that are neither the fill nor what lay underneath: the text's ink.
QRect InkBounds(const QImage& image, const QRect& area, const QColor& fill) {
    // Starts empty and stays so if no ink is found, which callers test before using it. Blended
    // edge pixels of the letters count as ink, and so would the picture, so for a highlighted item
    // the area must start right of it.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = At(image, x, y);
            if (c != fill && c != kUnderneath)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

bool HasPicture(const QImage& image, const QPoint& at) {
    // Brought to the format of the compared image, so raw pixel values can be matched. One
    // differing pixel of the 256 is enough for false.
    const QImage picture = CalculatorMenuPicture().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (image.pixel(at.x() + x, at.y() + y) != picture.pixel(x, y))
                return false;
    return true;
}

const QString kRouterText = QStringLiteral("&Router             [Ctrl+Alt+R]");

} // namespace

TEST(MenuItemDrawing, HighlightedItemIsDarkBlueWithBlackTextFrom27AndThePictureInItsOwnCorner) {
    const QImage image = Drawn(true, kRouterText);
    EXPECT_EQ(At(image, kItem.right(), kItem.top()), MenuItemHighlightColour());
    // Column 5 + 27 = 32 is the first one filled; the two corners together show that the fill
    // spans the full height.
    EXPECT_EQ(At(image, kItem.left() + 27, kItem.bottom()), MenuItemHighlightColour());
    // The picture covers columns 9 to 24 and rows 32 to 47.
    EXPECT_TRUE(HasPicture(image, kItem.topLeft() + QPoint(4, 2)));
    // Left of 27 only the picture is drawn; the rest keeps what lay under it.
    EXPECT_EQ(At(image, kItem.left() + 1, kItem.top()), kUnderneath);
    // Column 29 lies between the picture's last column, 24, and the fill's first, 32.
    EXPECT_EQ(At(image, kItem.left() + 24, kItem.bottom()), kUnderneath);
    // Nothing at the canvas point (4, 2), which lies outside the item.
    EXPECT_EQ(At(image, 4, 2), kUnderneath);
    EXPECT_EQ(At(image, 10, 10), kUnderneath);

    const QRect textArea(kItem.left() + 27, kItem.top(), kItem.width() - 27, kItem.height());
    const QRect ink = InkBounds(image, textArea, MenuItemHighlightColour());
    ASSERT_FALSE(ink.isEmpty());
    // A glyph may start slightly right of its drawing position, hence up to 3 pixels.
    EXPECT_LE(ink.left() - textArea.left(), 3);
    EXPECT_LE(qAbs(ink.center().y() - kItem.center().y()), 2);
    // Smoothing blends the edges of the letters, so one fully black pixel is taken as proof of the
    // colour.
    bool black = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            black = black || At(image, x, y) == QColor(Qt::black);
    EXPECT_TRUE(black);
}

TEST(MenuItemDrawing, PlainItemIsLightBlueFromItsLeftEdgeWithTextAfterNineBlanks) {
    const QImage image = Drawn(false, kRouterText);
    // Unlike the highlighted item, the fill has no gap of 27 at the left.
    EXPECT_EQ(At(image, kItem.left(), kItem.top()), MenuItemColour());
    EXPECT_EQ(At(image, kItem.right(), kItem.bottom()), MenuItemColour());
    EXPECT_FALSE(HasPicture(image, kItem.topLeft() + QPoint(4, 2)));
    // Point 15, 40 is well inside the square where a highlighted item has its picture, and shows
    // plain fill here.
    EXPECT_EQ(At(image, kItem.left() + 10, kItem.top() + 10), MenuItemColour());

    const QRect ink = InkBounds(image, kItem, MenuItemColour());
    ASSERT_FALSE(ink.isEmpty());
    // The text's indent comes from blanks in the font, not from a fixed 27 pixels, so it has to be
    // measured.
    const int nineBlanks = QFontMetrics(TestFont()).horizontalAdvance(QString(9, ' '));
    EXPECT_GE(ink.left() - kItem.left(), nineBlanks);
    EXPECT_LE(ink.left() - kItem.left(), nineBlanks + 3);
    EXPECT_LE(qAbs(ink.center().y() - kItem.center().y()), 2);
    // The menu's own text colour is kept.
    bool menuText = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            menuText = menuText || At(image, x, y) == kMenuText;
    EXPECT_TRUE(menuText);
}

TEST(MenuItemDrawing, AmpersandUnderlinesTheLetterAfterItAndIsNotDrawn) {
    const QFontMetrics metrics(TestFont());
    for (bool highlighted : {true, false}) {
        const QColor fill = highlighted ? MenuItemHighlightColour() : MenuItemColour();
        const QImage marked = Drawn(highlighted, kRouterText);
        // remove() changes the string in place, so it works on a copy of the constant.
        const QImage unmarked = Drawn(highlighted, QString(kRouterText).remove('&'));
        // Only the left edge moves, by 27 or 0; this keeps the picture of the highlighted item out
        // of the ink.
        const QRect textArea = kItem.adjusted(highlighted ? 27 : 0, 0, 0, 0);
        const QRect ink = InkBounds(unmarked, textArea, fill);
        const QRect markedInk = InkBounds(marked, textArea, fill);
        // No glyph for the ampersand: the text starts and ends where it does without one.
        EXPECT_LE(qAbs(markedInk.left() - ink.left()), 1) << highlighted;
        EXPECT_LE(qAbs(markedInk.right() - ink.right()), 1) << highlighted;
        // Under the "R" (no descender) the marked text has ink below the letter: the underline.
        const QRect letter(ink.left(), kItem.top(), metrics.horizontalAdvance('R') - 1,
                           kItem.height());
        // The strip is one pixel narrower than the advance of "R", which keeps the next letter's
        // ink out.
        const QRect plainR = InkBounds(unmarked, letter, fill);
        const QRect markedR = InkBounds(marked, letter, fill);
        // y grows downwards, so a greater bottom means ink lower on the screen.
        EXPECT_GT(markedR.bottom(), plainR.bottom()) << highlighted;
        // The next letter is not underlined.
        const QRect next(letter.right() + 2, kItem.top(), metrics.horizontalAdvance('o') - 2,
                         kItem.height());
        // This strip starts 2 pixels after the letter's, so an underline that ends right at the
        // "R" does not count.
        EXPECT_EQ(InkBounds(marked, next, fill).bottom(), InkBounds(unmarked, next, fill).bottom())
            << highlighted;
    }
}

class MenuWindowTest : public AppFixture {};

// The key names seen in the menus are just part of the item texts; the actions themselves hold no
// shortcut.
TEST_F(MenuWindowTest, MenusCarryNoShortcutsAndHideTheFixedPrefixItem) {
    for (QAction* action :
         {MenuItem(form, "Router1"), MenuItem(form, "AccessPoint1"), MenuItem(form, "Switch1"),
          MenuItem(form, "N2101021"), MenuItem(form, "ANDIPSM1"), MenuItem(form, "SUBNETting1"),
          MenuItem(form, "VLSM1")})
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->objectName().toStdString();
    EXPECT_FALSE(MenuItem(form, "VLSM1")->isVisible());
    EXPECT_FALSE(MenuItem(form, "VLSM1")->isEnabled());
    // List equality also fixes the order of the items. VLSM1 stays in the calculator menu's list
    // although it is hidden, so code that walks actions() has to check visibility.
    EXPECT_EQ(form->PM_Configure->actions(),
              (QList<QAction*>{MenuItem(form, "Router1"), MenuItem(form, "AccessPoint1"),
                               MenuItem(form, "Switch1")}));
    EXPECT_EQ(form->PM_Calculator->actions(),
              (QList<QAction*>{MenuItem(form, "N2101021"), MenuItem(form, "ANDIPSM1"),
                               MenuItem(form, "SUBNETting1"), MenuItem(form, "VLSM1")}));
}

TEST_F(MenuWindowTest, OpenMenuDrawsThePictureInTheHighlightedItemOnly) {
    struct Case {
        OwnerDrawnMenu* menu;
        QAction* highlighted;
        QList<QAction*> others;
    };
    const Case cases[] = {
        {form->PM_Configure,
         MenuItem(form, "AccessPoint1"),
         {MenuItem(form, "Router1"), MenuItem(form, "Switch1")}},
        {form->PM_Configure,
         MenuItem(form, "Switch1"),
         {MenuItem(form, "Router1"), MenuItem(form, "AccessPoint1")}},
        {form->PM_Calculator,
         MenuItem(form, "SUBNETting1"),
         {MenuItem(form, "N2101021"), MenuItem(form, "ANDIPSM1")}},
    };
    for (const Case& c : cases) {
        // popup() returns at once, so the highlight can be set and the menu grabbed while it is
        // open.
        c.menu->popup(form->mapToGlobal(QPoint(20, 60)));
        c.menu->setActiveAction(c.highlighted);
        const QImage image = c.menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Relative to the menu, as is the grabbed image, so no mapping is needed.
        const QRect item = c.menu->actionGeometry(c.highlighted);
        // The picture needs 2 + 16 = 18 rows; in a lower item the comparison would run past its
        // bottom edge.
        ASSERT_GE(item.height(), 18);
        EXPECT_TRUE(HasPicture(image, item.topLeft() + QPoint(4, 2)))
            << c.highlighted->objectName().toStdString();
        // Sampled near the top right corner, away from the picture, to check the fill by itself.
        EXPECT_EQ(QColor(image.pixel(item.right() - 4, item.top() + 3)), MenuItemHighlightColour());
        for (QAction* other : c.others) {
            const QRect otherItem = c.menu->actionGeometry(other);
            EXPECT_FALSE(HasPicture(image, otherItem.topLeft() + QPoint(4, 2)))
                << other->objectName().toStdString();
            EXPECT_EQ(QColor(image.pixel(otherItem.right() - 4, otherItem.top() + 3)),
                      MenuItemColour());
        }
        // Closed before the next case, as two of the cases open the same menu.
        c.menu->hide();
    }
}

TEST_F(MenuWindowTest, ItemsAreWideEnoughForTheirDrawnTexts) {
    const char* const texts[] = {
        "&Router             [Ctrl+Alt+R]",   "&Access Point    [Ctrl+Alt+A]",
        "&Switch              [Ctrl+Alt+S]",  "2 -> 10 | 10 -> 2        [Ctrl+1]",
        "AND(IP, SM)               [Ctrl+2]", "SUBNETting                 [Ctrl+3]"};
    for (OwnerDrawnMenu* menu : {form->PM_Configure, form->PM_Calculator}) {
        menu->popup(form->mapToGlobal(QPoint(20, 60)));
        // The menu's own font, since the real items are drawn with that and not with TestFont.
        const QFontMetrics metrics = menu->fontMetrics();
        for (QAction* action : menu->actions()) {
            // A hidden item takes up no room in the menu, so its width would fail the check.
            if (!action->isVisible())
                continue;
            // Each item is held against all six texts, not just its own, so both menus must be
            // wide enough for the longest. The nine blanks are the indent of a plain item, and the
            // ampersand is left out because it is not drawn.
            for (const char* text : texts)
                EXPECT_GE(menu->actionGeometry(action).width(),
                          metrics.horizontalAdvance(QString(9, ' ') + QString(text).remove('&')))
                    << text;
        }
        menu->hide();
    }
}

TEST_F(MenuWindowTest, EachItemRunsItsOwnViewCommand) {
    // Router1 comes last because its header is already shown at start-up; as the first case it
    // would pass even if the item did nothing. Calculator and device items alternate, so each step
    // crosses from one kind of view to the other.
    const struct {
        QAction* item;
        const char* header;
    } cases[] = {
        {MenuItem(form, "N2101021"), "Binary 2 Decimal | Decimal 2 Binary"},
        {MenuItem(form, "AccessPoint1"), "Configure AP.[Interfaces]"},
        {MenuItem(form, "ANDIPSM1"), "AND(IP, Subnet Mask) = Network IP address"},
        {MenuItem(form, "Switch1"), "Configure Switch.[Interfaces]"},
        {MenuItem(form, "SUBNETting1"), "SUBNETting"},
        {MenuItem(form, "Router1"), "Configure Router.[Interfaces]"},
    };
    for (const auto& c : cases) {
        // Runs the action without opening its menu.
        c.item->trigger();
        EXPECT_EQ(form->Label_Header->text(), c.header) << c.item->objectName().toStdString();
    }
    EXPECT_EQ(form->ToolButton1->menu(), form->PM_Configure);
    EXPECT_EQ(form->ToolButton3->menu(), form->PM_Calculator);
}
