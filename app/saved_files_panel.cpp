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

// A row of the list kept as the register line it is written back as: its cells are formed
// from the line only when shown or asked for, so a long register costs no string per row, and
// the close writes the lines as they are.
class SavedFileItem : public QTreeWidgetItem {
public:
    explicit SavedFileItem(SavedFileLine line)
        : QTreeWidgetItem(UserType), line_(std::move(line)) {}

    const SavedFileLine& Line() const { return line_; }

    QVariant data(int column, int role) const override {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            switch (column) {
            case 0:
                return number_.isNull() ? SavedFileNumber(line_) : number_;
            case 1:
                return line_.path();
            case 2:
                return line_.dateText();
            default:
                break;
            }
        }
        if (role == kLatin1Role && column == 0)
            return line_.latin1;
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant& value) override {
        const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
        if (text && column == 0)
            number_ = value.toString();
        else if (text && column == 1)
            Rewrite(value.toString(), line_.dateText(), line_.latin1);
        else if (text && column == 2)
            Rewrite(line_.path(), value.toString(), line_.latin1);
        else if (role == kLatin1Role && column == 0)
            Rewrite(line_.path(), line_.dateText(), value.toBool());
        else
            return QTreeWidgetItem::setData(column, role, value);
        emitDataChanged();
    }

    QTreeWidgetItem* clone() const override { return new SavedFileItem(*this); }

private:
    void Rewrite(const QString& path, const QString& dateText, bool latin1) {
        SavedFileLine line = FilesRegisterLineOf(path, dateText, latin1);
        line.line = line_.line;
        line.wideNumbers = line_.wideNumbers;
        line_ = std::move(line);
    }

    SavedFileLine line_;
    // The number of a row added since the load; a loaded row's comes from its line.
    QString number_;
};

} // namespace

QTreeWidgetItem* SavedFilesPanel::NewItem(SavedFileLine&& line) const {
    auto* item = new SavedFileItem(std::move(line));
    LV_FilesSaved->PrepareRowItem(item);
    return item;
}

void SavedFilesPanel::LoadFilesRegister(const QString& path) {
    RemoveStaleRegisterTemporaries(path, QDateTime::currentDateTime());
    // Each line becomes its item as it is read, and the whole register goes in with one
    // insertion, however long it has grown.
    QList<QTreeWidgetItem*> items;
    try {
        LoadFilesRegisterLines(
            path, [this, &items](SavedFileLine&& line) { items.append(NewItem(std::move(line))); });
    } catch (...) {
        qDeleteAll(items);
        throw;
    }
    LV_FilesSaved->AddRowItems(items);
}

void SavedFilesPanel::SaveFilesRegister(const QString& path) const {
    // The bytes straight from the rows' lines: no list of rows between.
    QByteArray bytes;
    const QTreeWidgetItem* root = LV_FilesSaved->invisibleRootItem();
    for (int row = 0; row < root->childCount(); ++row) {
        const QTreeWidgetItem* item = root->child(row);
        if (item->type() == QTreeWidgetItem::UserType)
            AppendFilesRegisterLine(bytes, static_cast<const SavedFileItem*>(item)->Line());
        else
            AppendFilesRegisterLine(bytes,
                                    FilesRegisterLineOf(item->text(1), item->text(2),
                                                        item->data(0, kLatin1Role).toBool()));
    }
    MarkFirstLine(bytes);
    SaveFilesRegisterBytes(path, bytes);
}

int SavedFilesPanel::SavedFilesCount() const {
    return LV_FilesSaved->RowCount();
}

QString SavedFilesPanel::RefusalOf(const QString& path) const {
    return FilesRegisterRefusal(path);
}

void SavedFilesPanel::AddSavedFile(int count, const QString& path, const QString& dateText) {
    QTreeWidgetItem* item = NewItem(FilesRegisterLineOf(path, dateText));
    item->setText(0, NextSavedFileNumber(count));
    LV_FilesSaved->AddRowItems({item});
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
