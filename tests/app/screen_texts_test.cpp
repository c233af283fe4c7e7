// What a person reads and reaches on the main window. A walk through every section of the three
// devices, the three calculators with results and the saved-files view with rows checks that no
// text is wider than the room its control gives it; it runs again on a dark desktop palette
// with a 12 pt desktop font, and every control keeps its place, font and colours. No Tab stop
// of a section or calculator is a control that another one covers.

#include "calculators/and_panel.h"
#include "calculators/calc_bin2dec_panel.h"
#include "calculators/subneting_panel.h"
#include "devices/checked_list.h"
#include "devices/router/router_acls_panel.h"
#include "devices/router/router_interfaces_panel.h"
#include "devices/router/router_routing_protocols_panel.h"
#include "platform/ip_address_edit.h"
#include "platform/labeled_edit.h"
#include "platform/program_look.h"
#include "platform/section_tab_bar.h"
#include "platform/validating_edit.h"
#include "tests/support/app_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <functional>

namespace {

// Measures on the real main window whether visible controls have room for their texts, and whether
// Tab reaches only controls a person can see. Views() yields named actions that bring the form
// into a state; WalkEveryView runs them in order, hands each visible child widget to a TextRoom,
// and collects the misfits plus one line on each widget's place, font and colours. One test
// compares such a walk with a second one made after the windows are rebuilt on a dark desktop; the
// other replays the views and presses Tab. The form is shared by a whole walk, so earlier views
// leave their settings behind.
struct View {
    // Leads every misfit message and every line of looks, so a failure tells which view it came
    // from.
    QString name;
    std::function<void(TForm1*)> show;
};

// The device is opened first because the captions on the tab bar change with it. The click handler
// is then called by hand, so the section's set-up also runs when the wanted tab was selected
// already.
void ShowSection(TForm1* form, const char* device, int tab) {
    RunView(form, device);
    form->TabBar_DeviceSections->SelectTab(tab);
    form->TabBar_DeviceSectionsClick();
}

// Picks an item as the user does, its change handler included.
void Choose(QComboBox* combo, const QString& text) {
    // findText gives -1 for a text that is not in the list. The ASSERT then leaves only this
    // helper: the test is marked as failed, but the calling view goes on with the old choice.
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted here. The index is set before that, so a handler that reads the combo finds the new
    // item.
    Q_EMIT combo->activated(index);
}

// The edits are filled from the first octet to the last; texts must hold at least four entries,
// since at() does not allow an index past the end.
void TypeOctets(const std::array<ValidatingEdit*, 4>& edits, const QStringList& texts) {
    for (int i = 0; i < 4; ++i)
        edits[i]->setText(texts.at(i));
}

// Every view a person works in, each with what it shows after some typical work.
std::vector<View> Views() {
    std::vector<View> views;
    // The lambdas here copy their loop variable. They run after the loop is over, when a reference
    // to it would point at nothing.
    for (int tab = 0; tab < 6; ++tab)
        views.push_back({QStringLiteral("router %1").arg(tab), [tab](TForm1* form) {
                             if (tab == 1) // the advertise list is made of the checked interfaces
                                 RouterOf(form)->Panel_Router_Interfaces->Button_CheckAllClick();
                             // The section is shown after the interfaces are checked, because
                             // showing it rebuilds the advertise list; interfaces checked later
                             // would be missing from this view.
                             ShowSection(form, "Router1", tab);
                         }});
    // The controls that show only for a choice, and the rows each protocol adds.
    views.push_back({QStringLiteral("router 0, serial DCE"), [](TForm1* form) {
                         ShowSection(form, "Router1", 0);
                         RouterInterfacesPanel* p = RouterOf(form)->Panel_Router_Interfaces;
                         Choose(p->CB_InterfaceType, QStringLiteral("Serial"));
                         QTest::mouseClick(p->RB_DCE, Qt::LeftButton);
                     }});
    // The leading blank belongs to the item text: findText compares the whole text by default, so
    // "OSPF" without it would not match. It also spaces the view's name, which becomes "router 1,
    // OSPF". Capturing the bare pointer is enough, as string literals live as long as the program.
    for (const char* protocol : {" RIP v2", " OSPF", " IGRP", " EIGRP", " ISIS"})
        views.push_back(
            {QStringLiteral("router 1,%1").arg(QLatin1String(protocol)), [protocol](TForm1* form) {
                 ShowSection(form, "Router1", 1);
                 RouterRoutingProtocolsPanel* p = RouterOf(form)->Panel_Router_RoutingProtocols;
                 Choose(p->CB_RPs, QLatin1String(protocol));
                 QTest::mouseClick(p->Button_AddRP, Qt::LeftButton);
             }});
    views.push_back({QStringLiteral("router 3, extended list"), [](TForm1* form) {
                         ShowSection(form, "Router1", 3);
                         Choose(RouterOf(form)->Panel_Router_ACLs->CB_ACL,
                                QStringLiteral("XACL = Xtended ACL"));
                     }});
    // Tab 3 is left out because the access point's ACLs tab is disabled.
    for (int tab : {0, 1, 2, 4, 5})
        views.push_back({QStringLiteral("access point %1").arg(tab),
                         [tab](TForm1* form) { ShowSection(form, "AccessPoint1", tab); }});
    // The switch has five sections; the sixth tab of the bar is empty and disabled for it.
    for (int tab = 0; tab < 5; ++tab)
        views.push_back({QStringLiteral("switch %1").arg(tab),
                         [tab](TForm1* form) { ShowSection(form, "Switch1", tab); }});
    views.push_back({QStringLiteral("binary/decimal"), [](TForm1* form) {
                         form->N2101021Click();
                         auto* p = CalculatorOf<CalcBin2DecPanel>(form, "N2101021");
                         // Eight digits in each binary edit and three in each decimal one are the
                         // longest an octet can be. Both rows hold the same values: 11000000 is
                         // 192, 10101000 is 168, 11111111 is 255 and 10000001 is 129.
                         TypeOctets({p->VE_Binary_1st_Byte, p->VE_Binary_2nd_Byte,
                                     p->VE_Binary_3rd_Byte, p->VE_Binary_4th_Byte},
                                    {"11000000", "10101000", "11111111", "10000001"});
                         TypeOctets({p->VE_Decimal_1st_Byte, p->VE_Decimal_2nd_Byte,
                                     p->VE_Decimal_3rd_Byte, p->VE_Decimal_4th_Byte},
                                    {"192", "168", "255", "129"});
                     }});
    views.push_back({QStringLiteral("AND"), [](TForm1* form) {
                         form->ANDIPSM1Click();
                         auto* p = CalculatorOf<AndPanel>(form, "ANDIPSM1");
                         TypeOctets(p->IPEdits(), {"172", "16", "5", "9"});
                         TypeOctets(p->SMEdits(), {"255", "255", "252", "0"});
                     }});
    views.push_back({QStringLiteral("subnetting"), [](TForm1* form) {
                         form->SUBNETting1Click();
                         auto* p = CalculatorOf<SubnetingPanel>(form, "SUBNETting1");
                         p->IPAddress->setText(QStringLiteral("172.16.5.9"));
                         // Setting an index from code does not send activated, so each change
                         // handler is called directly after its combo is set. The class is settled
                         // before the mask, and both before the subnets are asked for.
                         p->CB_Class->setCurrentIndex(1);
                         p->CB_ClassChange();
                         // The item must read exactly "/24"; without a match findText returns -1,
                         // which would leave the combo with nothing selected.
                         p->CB_SubnetMask->setCurrentIndex(p->CB_SubnetMask->findText("/24"));
                         p->CB_SubnetMaskChange();
                         p->Button_GetSubnetsClick();
                     }});
    views.push_back(
        {QStringLiteral("saved files"), [](TForm1* form) { form->ToolButton2Click(); }});
    return views;
}

// Climbs the parents and puts each name in front, so a label L in a panel P reads "P/L". The
// window itself is left out, and a widget without an object name appears under its class name.
QString PathOf(const QWidget* widget, const QWidget* window) {
    QStringList names;
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                                : w->objectName());
    return names.join(QLatin1Char('/'));
}

// A rectangle at 3,4 that is 50 wide and 20 high reads "3,4 50x20".
QString Shown(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The texts of one view that do not fit, each with its control and the room it has.
class TextRoom {
public:
    explicit TextRoom(QString view) : view_(std::move(view)) {}
    // One message for each misfit, in the order found; it stays empty when everything fits.
    QStringList cut;

    // Blanks after a text are not read: they need no room.
    static QString Read(const QString& text) {
        // Only the end is trimmed. Leading blanks push the text to the right and so take room: "
        // RIP  " is measured as "  RIP". A text of nothing but blanks becomes empty.
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1).isSpace())
            --end;
        return text.left(end);
    }

    // Widths and heights in pixels are both judged here. An exact fit passes: 56 needed in 56 is
    // fine, 57 is recorded. Callers with a plain yes-or-no finding pass 1 and 0 to force a
    // message.
    void Need(const QWidget* w, const QString& text, int need, int room) {
        if (need > room)
            cut << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                       .arg(view_,
                            w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                                      : w->objectName(),
                            text)
                       .arg(need)
                       .arg(room);
    }

    void Label(const QLabel* label) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        // contentsRect already leaves out the frame and the contents margins. A positive indent is
        // taken off the left side; the default of -1 takes nothing here.
        QRect room = label->contentsRect();
        if (label->indent() > 0)
            room.adjust(label->indent(), 0, 0, 0);
        // The flags decide where a misfit shows. A wrapping label breaks its lines at the width of
        // the room, so too much text makes it too high, while a single-line label grows in width.
        // Hence both directions are checked below.
        const int flags =
            int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
        const QString text = Read(label->text());
        const QRect need = label->fontMetrics().boundingRect(room, flags, text);
        Need(label, text, need.width(), room.width());
        Need(label, text, need.height(), room.height());
    }

    void Button(const QAbstractButton* button) {
        QString text = Read(button->text());
        // The ampersand only marks the shortcut letter and is not drawn, so "&Save" is measured as
        // "Save".
        text.remove(QLatin1Char('&'));
        if (text.isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        // The style knows which part of a button is left for its text. For check boxes and radio
        // buttons that is the space beside the indicator, so each kind has to ask for its own
        // element.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        // The caption buttons draw their letter over the whole button.
        const QRect room = qobject_cast<const QPushButton*>(button) && button->width() < 20
                               ? button->rect()
                               : button->style()->subElementRect(contents, &option, button);
        const QFontMetrics fm = button->fontMetrics();
        Need(button, text, fm.horizontalAdvance(text), room.width());
        // The height of the font counts, not that of the letters at hand, so a caption without
        // descenders needs as much as one with them.
        Need(button, text, fm.height(), room.height());
    }

    void Combo(const QComboBox* combo) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        // The edit field is what remains beside the arrow and inside the frame. Every item is
        // measured against it, not just the current one, because a person may pick any of them. A
        // field 100 px wide leaves 98 for the text.
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        // The label is drawn a pixel in from each side of the field.
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = Read(combo->itemText(i));
            Need(combo, text, combo->fontMetrics().horizontalAdvance(text), field.width() - 2);
        }
    }

    void Edit(const QLineEdit* edit) {
        // displayText is what the edit draws, which differs from text() when an echo mode or an
        // input mask is set.
        const QString text = Read(edit->displayText());
        if (text.isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        // The style takes the frame off the contents by this line width, so an edit without a
        // frame must pass 0 or it would seem narrower than it is.
        option.lineWidth =
            edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                : 0;
        const QMargins margins = edit->textMargins();
        // The line edit keeps two pixels each side and one for the caret.
        const int room =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
            margins.left() - margins.right() - 4;
        // The extra pixel is the caret's. With contents 60 px wide and no text margins the room is
        // 56, so a text of 55 px just fits and one of 56 does not.
        Need(edit, text, edit->fontMetrics().horizontalAdvance(text) + 1, room);
    }

    void Tabs(const QTabBar* bar) {
        // QTabBar shows its arrow buttons when the tabs do not fit side by side. A visible arrow
        // therefore counts as a misfit by itself, even if each caption fits its own tab.
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
            if (arrow->isVisible())
                Need(bar, QStringLiteral("scroll arrows"), 1, 0);
        // The style's whole horizontal padding of a tab, both sides together, so it is added once.
        const int frame = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            Need(bar, bar->tabText(i),
                 bar->fontMetrics().horizontalAdvance(bar->tabText(i)) + frame,
                 bar->tabRect(i).width());
            // right() is the last pixel inside a tab, hence the 1: a tab at x 100 that is 50 wide
            // ends at 149 and needs a bar at least 150 wide.
            Need(bar, bar->tabText(i), bar->tabRect(i).right() + 1, bar->width());
        }
    }

    void Header(const QHeaderView* header) {
        // This margin stands on each side of a caption: a 40 px text with a margin of 4 needs a
        // section of 48.
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int s = 0; s < header->count(); ++s) {
            const QString text = header->model()->headerData(s, header->orientation()).toString();
            if (header->isSectionHidden(s) || text.isEmpty())
                continue;
            Need(header, text, header->fontMetrics().horizontalAdvance(text) + 2 * margin,
                 header->sectionSize(s));
        }
        // The protocol list's six columns cannot all stand beside the advertise list: it scrolls
        // sideways, each column holding its texts. Every other list shows all its columns.
        if (header->parentWidget()->objectName() != QLatin1String("LV_RPs"))
            Need(header, QStringLiteral("all columns"), header->length(),
                 header->viewport()->width());
    }

    // The rows the list shows, every column: each cell fits its column (a list whose columns are
    // wider than itself scrolls); a cell may be cut where its hint holds it whole.
    void Cells(const QAbstractItemView* list) {
        // Only top-level rows are visited, as rowCount() is asked without a parent.
        const QAbstractItemModel* model = list->model();
        const QRect shown = list->viewport()->rect();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const QRect cell = list->visualRect(index);
                // Cells scrolled out of sight are passed over. One that is partly in sight is
                // still judged by its full column width, not by the part that shows.
                if (!cell.intersects(shown))
                    continue;
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty() || index.data(Qt::ToolTipRole).toString() == text)
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(list);
                option.font = list->font();
                option.fontMetrics = list->fontMetrics();
                option.rect = cell;
                // The delegate is asked instead of the font alone, so what it adds around the text
                // counts too. The option must carry the list's font and metrics for that answer to
                // match what is drawn.
                const int need = list->itemDelegateForIndex(index)->sizeHint(option, index).width();
                Need(list, text, need, cell.width());
            }
        }
    }

    // Sends a widget to the measure for its class; other classes are passed over. The header has
    // to be tried before the item view, because QHeaderView is itself a QAbstractItemView and
    // would otherwise be measured as a list of cells.
    void Control(const QWidget* w) {
        if (const auto* label = qobject_cast<const QLabel*>(w))
            Label(label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            Button(button);
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            Combo(combo);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            Edit(edit);
        else if (const auto* bar = qobject_cast<const QTabBar*>(w))
            Tabs(bar);
        else if (const auto* header = qobject_cast<const QHeaderView*>(w))
            Header(header);
        else if (const auto* list = qobject_cast<const QAbstractItemView*>(w))
            Cells(list);
    }

private:
    QString view_;
};

// What one walk yields. Both lists follow the order of Views() and, within a view, that of
// findChildren, so two walks over equally built windows can be compared index by index.
struct Walk {
    QStringList cut;
    // Every control shown in every view: its place in the window, font and colours.
    QStringList looks;
};

Walk WalkEveryView(TForm1* form) {
    Walk walk;
    for (const View& view : Views()) {
        view.show(form);
        TextRoom room(view.name);
        for (const QWidget* w : form->findChildren<QWidget*>()) {
            // Child widgets that are windows of their own, such as menus and dialogs, have no
            // place inside the form.
            if (!w->isVisible() || w->isWindow())
                continue;
            room.Control(w);
            // The group is chosen by the enabled state alone. Whether the window happens to be
            // active then makes no difference to the recorded colours.
            const QPalette::ColorGroup group =
                w->isEnabled() ? QPalette::Active : QPalette::Disabled;
            // mapTo gives the place within the whole window, so a shifted parent shows up in the
            // line of every control inside it.
            walk.looks << QStringLiteral("%1: %2 at %3 %4 text %5 on %6")
                              .arg(view.name, PathOf(w, form),
                                   Shown(QRect(w->mapTo(form, QPoint(0, 0)), w->size())),
                                   w->font().toString(),
                                   w->palette().color(group, w->foregroundRole()).name(),
                                   w->palette().color(group, w->backgroundRole()).name());
        }
        walk.cut << room.cut;
    }
    return walk;
}

// A dark desktop with a 12 pt font, as a platform theme gives it: for the whole application
// and for single classes of control.
void PutDarkDesktop() {
    // The constructor derives the other colours from these two, for buttons and for the window.
    // The loop then sets the text, base and highlight colours in all three groups, so disabled
    // controls get them as well.
    QPalette dark(QColor(0x3A, 0x3A, 0x3A), QColor(0x2A, 0x2A, 0x2A));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
        dark.setColor(group, QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
        dark.setColor(group, QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
        dark.setColor(group, QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        dark.setColor(group, QPalette::Highlight, QColor(0x80, 0x40, 0x00));
    }
    QFont big(QStringLiteral("DejaVu Serif"));
    big.setPointSize(12);
    // The general calls come before those for single classes, because setting a palette or font
    // without a class name drops the ones set for classes.
    QApplication::setPalette(dark);
    QApplication::setFont(big);
    for (const char* kind : {"QLabel", "QPushButton", "QComboBox", "QLineEdit", "QHeaderView",
                             "QAbstractItemView", "QTabBar", "QCheckBox", "QMenu"}) {
        QApplication::setPalette(dark, kind);
        QApplication::setFont(big, kind);
    }
}

// Adds a filled register of saved files to the fixture, and a way to build the windows again under
// another desktop look.
class ScreenTexts : public AppFixture {
protected:
    // The file has to exist before the base set-up brings up the windows, so FolderFile must
    // already work at this point.
    void SetUp() override {
        WriteRegister();
        AppFixture::SetUp();
    }
    // Palette and font belong to the application, not to the windows, so the dark desktop would
    // otherwise last into the tests that run afterwards.
    void TearDown() override {
        AppFixture::TearDown();
        UseProgramLook();
    }

    // Typical rows of the register: short and long paths, the longest month.
    void WriteRegister() const {
        QFile file(FolderFile(QStringLiteral("files_saved.ini")));
        // Opened without the Text flag, so the line ends below reach the file as written on every
        // platform. The file is closed when this function returns, before any window is built.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "/home/user/router.txt|2:05:09 PM March 7 2007\r\n"
            "/home/user/configs/branch office/switch 3550 second floor.txt|"
            "11:59:59 PM September 30 2026\r\n"
            "/home/user/NOSKA QTV/subnetting_172.16.5.9.txt|10:10:10 AM December 24 2025\r\n");
    }

    // The old windows go before the look changes, so the new ones are built under it from the
    // start, as in a fresh program run. Pointers to widgets of the old windows are invalid
    // afterwards.
    void StartOnDesktop(const std::function<void()>& desktopLook) {
        DestroyWindows();
        desktopLook();
        // The main block's set-up, on whatever desktop it starts.
        UseProgramLook();
        CreateWindows();
        // The fixture's pointer still names the destroyed window until it is set here.
        form = Form1;
        form->show();
        QApplication::setActiveWindow(form);
    }
};

TEST_F(ScreenTexts, EveryTextFitsItsControlWhateverTheDesktopsPaletteAndFont) {
    const Walk plain = WalkEveryView(form);
    EXPECT_TRUE(plain.cut.isEmpty()) << plain.cut.join(QLatin1Char('\n')).toStdString();
    // Two nearly empty walks would agree and prove nothing. Over the 27 views this floor asks for
    // more than 18 controls a view on average.
    ASSERT_GT(plain.looks.size(), 500);

    StartOnDesktop(PutDarkDesktop);
    const Walk dark = WalkEveryView(form);
    EXPECT_TRUE(dark.cut.isEmpty()) << dark.cut.join(QLatin1Char('\n')).toStdString();
    // Equal length comes first, since the loop reads both lists by the same index. Comparing line
    // by line makes the failure show the one control that changed.
    ASSERT_EQ(dark.looks.size(), plain.looks.size());
    for (int i = 0; i < plain.looks.size(); ++i)
        ASSERT_EQ(dark.looks.at(i), plain.looks.at(i));
}

// A control whose middle another one covers is out of a person's sight.
bool Covered(TForm1* form, QWidget* w) {
    // childAt gives the topmost visible child at that point, or null if there is none, which
    // counts as covered. A child of w lying on top, such as the edit inside a combo, does not
    // cover it.
    const QWidget* top = form->childAt(w->mapTo(form, w->rect().center()));
    return top != w && !w->isAncestorOf(top);
}

TEST_F(ScreenTexts, NoTabStopIsHiddenOrCovered) {
    for (const View& view : Views()) {
        SCOPED_TRACE(view.name.toStdString());
        view.show(form);
        // Without this the round would begin at whatever control the view's own set-up left
        // focused.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QList<QWidget*> seen;
        // The round ends at the first control met twice; 80 presses bound it should no control
        // come round again.
        for (int press = 0; press < 80; ++press) {
            // With nothing focused, as on the first press, the key goes to the form, which passes
            // the focus to a control.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form,
                            Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            if (seen.contains(focus))
                break;
            seen << focus;
            EXPECT_TRUE(focus->isVisible()) << PathOf(focus, form).toStdString();
            EXPECT_FALSE(Covered(form, focus)) << PathOf(focus, form).toStdString();
        }
        EXPECT_FALSE(seen.isEmpty());
    }
}

} // namespace
