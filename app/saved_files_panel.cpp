#include "app/saved_files_panel.h"

#include "app/files_register.h"
#include "platform/checked_list_view.h"
#include "platform/desktop_services.h"
#include "platform/guard.h"

#include <QHeaderView>
#include <QLabel>

SavedFilesPanel::SavedFilesPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SavedFilesPanel"));
    setGeometry(0, 0, 684, 400);

    Label_SavedFiles = new QLabel(QStringLiteral("Saved Files:"), this);
    Label_SavedFiles->setObjectName(QStringLiteral("Label_SavedFiles"));
    QFont bold = Label_SavedFiles->font();
    bold.setBold(true);
    Label_SavedFiles->setFont(bold);
    Label_SavedFiles->setGeometry(12, 12, 200, 16);

    LV_FilesSaved = new CheckedListView(
        {QStringLiteral("#"), QStringLiteral("File Path"), QStringLiteral("Date")}, false, this);
    LV_FilesSaved->setObjectName(QStringLiteral("LV_FilesSaved"));
    LV_FilesSaved->setGeometry(12, 32, 660, 356);
    // The date column keeps its width; the list's remaining width stays empty.
    LV_FilesSaved->header()->setStretchLastSection(false);
    LV_FilesSaved->SetColumnWidths({0, 300, 180});

    connect(LV_FilesSaved, &CheckedListView::RowSelected, this,
            Guard(this, &SavedFilesPanel::LV_FilesSavedSelectItem));
    // A double click on the empty part of the list opens nothing.
    connect(LV_FilesSaved, &QTreeWidget::itemDoubleClicked, this,
            GuardFn(this, [this] { LV_FilesSavedDblClick(); }));
}

namespace {

// The row's cells cannot tell how its line was encoded; the row carries it along.
constexpr int kLatin1Role = Qt::UserRole + 1;

} // namespace

QTreeWidgetItem* SavedFilesPanel::NewItem(const SavedFileEntry& entry) const {
    QTreeWidgetItem* item = LV_FilesSaved->NewRowItem();
    item->setText(2, entry.dateText);
    item->setText(1, entry.path);
    item->setText(0, entry.number);
    if (entry.latin1)
        item->setData(0, kLatin1Role, true);
    return item;
}

void SavedFilesPanel::AddRow(const SavedFileEntry& entry) {
    LV_FilesSaved->AddRowItems({NewItem(entry)});
}

void SavedFilesPanel::LoadFilesRegister(const QString& path) {
    RemoveStaleRegisterTemporaries(path, QDateTime::currentDateTime());
    // Each row becomes its item as it is read, and the whole register goes in with one
    // insertion, however long it has grown.
    QList<QTreeWidgetItem*> items;
    try {
        LoadFilesRegisterFile(
            path, [this, &items](SavedFileEntry&& entry) { items.append(NewItem(entry)); });
    } catch (...) {
        qDeleteAll(items);
        throw;
    }
    LV_FilesSaved->AddRowItems(items);
}

void SavedFilesPanel::SaveFilesRegister(const QString& path) const {
    // The bytes straight from the items' texts: no list of rows between.
    QByteArray bytes;
    for (int row = 0; row < LV_FilesSaved->RowCount(); ++row) {
        const QTreeWidgetItem* item = LV_FilesSaved->topLevelItem(row);
        AppendFilesRegisterLine(bytes, item->text(1), item->text(2),
                                item->data(0, kLatin1Role).toBool());
    }
    SaveFilesRegisterBytes(path, bytes);
}

int SavedFilesPanel::SavedFilesCount() const {
    return LV_FilesSaved->RowCount();
}

QString SavedFilesPanel::RefusalOf(const QString& path) const {
    return FilesRegisterRefusal(path);
}

void SavedFilesPanel::AddSavedFile(int count, const QString& path, const QString& dateText) {
    AddRow({NextSavedFileNumber(count), path, dateText});
}

QVector<SavedFileEntry> SavedFilesPanel::Entries() const {
    QVector<SavedFileEntry> entries;
    entries.reserve(LV_FilesSaved->RowCount());
    for (int row = 0; row < LV_FilesSaved->RowCount(); ++row) {
        const QTreeWidgetItem* item = LV_FilesSaved->topLevelItem(row);
        entries.append(
            {item->text(0), item->text(1), item->text(2), item->data(0, kLatin1Role).toBool()});
    }
    return entries;
}

void SavedFilesPanel::LV_FilesSavedSelectItem(int, bool selected) {
    SavedFileSelected = selected;
}

void SavedFilesPanel::LV_FilesSavedDblClick() {
    const int row = LV_FilesSaved->SelectedRow();
    if (!SavedFileSelected || row < 0)
        return;
    Desktop().OpenWithDesktop(LV_FilesSaved->RowCells(row).value(1));
}
