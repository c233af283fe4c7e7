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

void SavedFilesPanel::AddRow(const SavedFileEntry& entry) {
    const int row = LV_FilesSaved->AddRow({entry.number, entry.path, entry.dateText});
    LV_FilesSaved->topLevelItem(row)->setData(0, kLatin1Role, entry.latin1);
}

void SavedFilesPanel::LoadFilesRegister(const QString& path) {
    RemoveStaleRegisterTemporaries(path, QDateTime::currentDateTime());
    const QVector<SavedFileEntry> entries = LoadFilesRegisterFile(path);
    QList<QStringList> rows;
    rows.reserve(entries.size());
    for (const SavedFileEntry& entry : entries)
        rows.append({entry.number, entry.path, entry.dateText});
    // One insertion for the whole register, however long it has grown.
    const int first = LV_FilesSaved->RowCount();
    LV_FilesSaved->AddRows(rows);
    for (int k = 0; k < entries.size(); ++k)
        if (entries[k].latin1)
            LV_FilesSaved->topLevelItem(first + k)->setData(0, kLatin1Role, true);
}

void SavedFilesPanel::SaveFilesRegister(const QString& path) const {
    SaveFilesRegisterFile(path, Entries());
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
    for (int row = 0; row < LV_FilesSaved->RowCount(); ++row) {
        const QStringList cells = LV_FilesSaved->RowCells(row);
        const bool latin1 = LV_FilesSaved->topLevelItem(row)->data(0, kLatin1Role).toBool();
        entries.append({cells.value(0), cells.value(1), cells.value(2), latin1});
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
