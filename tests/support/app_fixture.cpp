/*
 * Creates the program's windows for each window test and works them through menu actions and
 * simulated mouse and key input. SetUp sets the temporary program folder and then creates the
 * windows; TearDown undoes both, while Restart keeps the folder, so files written before it are
 * still there. Click, Pick and ClickCheckBox check their target before they act. A failed ASSERT
 * ends only the helper it stands in, and the calling test goes on unless it checks for that.
 */
#include "tests/support/app_fixture.h"

#include "platform/checked_list_view.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

QAction* MenuItem(TForm1* form, const char* itemName) {
    auto* action = form->findChild<QAction*>(QLatin1String(itemName));
    // ASSERT macros return without a value and cannot be used in a function that returns one, so a
    // missing item is reported here and the null goes back to the caller, which must check it as
    // RunView does.
    EXPECT_NE(action, nullptr) << itemName;
    return action;
}

void RunView(TForm1* form, const char* itemName) {
    if (QAction* action = MenuItem(form, itemName))
        action->trigger();
}

void MakeEveryPanel(TForm1* form) {
    // The router comes last because the view run last is the one that stays on the screen.
    for (const char* view : {"AccessPoint1", "Switch1", "N2101021", "Router1"})
        RunView(form, view);
    for (const char* word : {"router", "ap", "switch"})
        form->FindDevice(QLatin1String(word))->EnsureEverySection();
}

// The devices make their panels when first shown; a test may reach them before that.
template <class D> D* DeviceOf(TForm1* form, const char* word) {
    DeviceDescription* device = form->FindDevice(QLatin1String(word));
    device->EnsureEverySection();
    // The cast is not checked at run time, so the word and the type must belong together; the
    // three functions below fix the pairs.
    return static_cast<D*>(device);
}

RouterDevice* RouterOf(TForm1* form) {
    return DeviceOf<RouterDevice>(form, "router");
}

AccessPointDevice* AccessPointOf(TForm1* form) {
    return DeviceOf<AccessPointDevice>(form, "ap");
}

SwitchDevice* SwitchOf(TForm1* form) {
    return DeviceOf<SwitchDevice>(form, "switch");
}

void AppFixture::SetUp() {
    desktop.Clear();
    ASSERT_TRUE(folder.isValid());
    // The folder is set before the windows are created, so whatever they look up there while
    // starting finds the test's own folder.
    SetProgramFolder(folder.path());
    CreateWindows();
    form = Form1;
    form->show();
    QApplication::setActiveWindow(form);
}

void AppFixture::TearDown() {
    DestroyWindows();
    form = nullptr;
    SetProgramFolder(QString());
}

void AppFixture::Restart() {
    DestroyWindows();
    CreateWindows();
    // The old form is gone after DestroyWindows, so the pointer must be read again. Pointers a
    // test took from the old form, such as devices or edits, are invalid too.
    form = Form1;
    form->show();
    QApplication::setActiveWindow(form);
}

void AppFixture::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    // A focus widget in some other window counts as none, and the key goes to the form.
    QTest::keyClick(focus && focus->window() == form ? focus : form, key, modifiers);
}

void AppFixture::CloseByTimer() {
    form->xButtonClick();
    form->Timer1Timer();
}

QString AppFixture::FolderFile(const QString& name) const {
    return folder.filePath(name);
}

void AppFixture::Click(QWidget* widget) {
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void AppFixture::Pick(QComboBox* combo, const QString& text) {
    const std::string name = combo->objectName().toStdString();
    // findText compares the whole text and minds the case; it gives -1 when no item matches.
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << name << ": no item " << text.toStdString();
    ASSERT_TRUE(combo->isVisible()) << name << " is not on the screen";
    ASSERT_TRUE(combo->isEnabled()) << name << " is disabled";
    // Open the list as a click on the combo does, then click the item in it.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible()) << name << ": the list did not open";
    // The index is built from the combo's own column and root, so it also fits a model with
    // several columns or a subtree.
    const QModelIndex item =
        combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    // Scrolling comes before visualRect, which gives the item's place in the viewport as it is now
    // scrolled.
    view->scrollTo(item);
    // The part of the item the list shows (items may be laid out wider than the list).
    const QRect shown = view->visualRect(item).intersected(view->viewport()->rect());
    ASSERT_FALSE(shown.isEmpty()) << name << ": item " << index << " is not in the list";
    const QPoint at = shown.center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ASSERT_FALSE(view->isVisible()) << name << ": the list stayed open";
    ASSERT_EQ(combo->currentIndex(), index) << name;
}

void AppFixture::Type(QWidget* widget, const QString& text) {
    widget->setFocus();
    QTest::keyClicks(widget, text);
}

void AppFixture::Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    // keyClicks sends nothing for an empty text and would leave the selected text standing, so
    // Delete removes it.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

QRect AppFixture::RowRect(CheckedListView* list, int row) {
    const QModelIndex first = list->RowIndex(row);
    list->scrollTo(first);
    // The union of the first and the last cell's rectangles spans the cells between them.
    return list->visualRect(first) |
           list->visualRect(first.siblingAtColumn(list->model()->columnCount() - 1));
}

void AppFixture::ClickCheckBox(CheckedListView* list, int row) {
    ASSERT_TRUE(row >= 0 && row < list->RowCount());
    const QRect r = RowRect(list, row);
    // The check box sits at the left of the first column.
    const QPoint at(r.left() + 10, r.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}
