#include "app/saved_files_panel.h"

#include "app/files_register.h"
#include "app/saved_files_view.h"
#include "platform/desktop_services.h"
#include "platform/errors.h"
#include "platform/guard.h"
#include "platform/report_list_look.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>

#include <sys/stat.h>

SavedFilesPanel::SavedFilesPanel(QWidget* parent)
    : QWidget(parent), model_(new SavedFilesModel(this)) {
    setObjectName(QStringLiteral("SavedFilesPanel"));
    setGeometry(0, 0, 684, 400);
}

void SavedFilesPanel::showEvent(QShowEvent* event) {
    EnsureControls();
    QWidget::showEvent(event);
}

void SavedFilesPanel::EnsureControls() {
    if (LV_FilesSaved)
        return;
    Label_SavedFiles = new QLabel(QStringLiteral("Saved Files:"), this);
    Label_SavedFiles->setObjectName(QStringLiteral("Label_SavedFiles"));
    QFont bold = Label_SavedFiles->font();
    bold.setBold(true);
    Label_SavedFiles->setFont(bold);
    Label_SavedFiles->setGeometry(12, 12, 200, 16);

    LV_FilesSaved = new SavedFilesView(model_, this);
    LV_FilesSaved->setObjectName(QStringLiteral("LV_FilesSaved"));
    LV_FilesSaved->setGeometry(12, 32, 660, 356);
    // The number and the date keep widths that hold them whole; the path takes the rest of the
    // list (a longer one is cut, its cell's hint holding it whole).
    LV_FilesSaved->header()->setStretchLastSection(false);
    LV_FilesSaved->setColumnWidth(0, 60);
    LV_FilesSaved->setColumnWidth(2, 210);
    LV_FilesSaved->header()->setSectionResizeMode(1, QHeaderView::Stretch);

    connect(LV_FilesSaved, &SavedFilesView::RowSelected, this,
            Guard(this, &SavedFilesPanel::LV_FilesSavedSelectItem));
    // A double click on the empty part of the list opens nothing.
    connect(LV_FilesSaved, &QAbstractItemView::doubleClicked, this,
            GuardFn(this, [this] { LV_FilesSavedDblClick(); }));
    // Made while the panel is being shown: children made now are shown with it.
    Label_SavedFiles->show();
    LV_FilesSaved->show();
}

void SavedFilesPanel::LoadFilesRegister(const QString& path) {
    RemoveStaleRegisterTemporaries(path, QDateTime::currentDateTime());
    // The whole register goes in with one insertion, however long it has grown.
    model_->LoadLines(
        [&path](const FilesRegisterLineReader& reader) { LoadFilesRegisterLines(path, reader); });
}

void SavedFilesPanel::SaveFilesRegister(const QString& path) const {
    // The bytes straight from the rows' lines: no list of rows between.
    QByteArray bytes;
    qsizetype longest = 0;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const SavedFileLine line = model_->Line(row);
        longest = std::max(longest, line.writtenSize());
        // Past the limit already: the rest cannot make it fit again.
        if (bytes.size() <= kFilesRegisterMaxBytes)
            AppendFilesRegisterLine(bytes, line);
    }
    MarkFirstLine(bytes);
    // A register the next start would refuse is not written: it would lose every row then.
    if (const QString refusal =
            FilesRegisterOverLimits(path, bytes.size(), model_->rowCount(), longest);
        !refusal.isEmpty())
        throw FileError(refusal);
    SaveFilesRegisterBytes(path, bytes);
}

int SavedFilesPanel::SavedFilesCount() const {
    return model_->rowCount();
}

QString SavedFilesPanel::RefusalOf(const QString& path) const {
    return FilesRegisterRefusal(path);
}

void SavedFilesPanel::AddSavedFile(int count, const QString& path, const QString& dateText) {
    model_->AppendLine(FilesRegisterLineOf(path, dateText), NextSavedFileNumber(count));
}

QVector<SavedFileEntry> SavedFilesPanel::Entries() const {
    QVector<SavedFileEntry> entries;
    entries.reserve(model_->rowCount());
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QStringList cells = ModelRowCells(*model_, row);
        entries.append({cells.value(0), cells.value(1), cells.value(2), model_->Line(row).latin1});
    }
    return entries;
}

void SavedFilesPanel::LV_FilesSavedSelectItem(int, bool selected) {
    SavedFileSelected = selected;
}

void SavedFilesPanel::LV_FilesSavedDblClick() {
    if (!LV_FilesSaved)
        return;
    const int row = LV_FilesSaved->SelectedRow();
    if (!SavedFileSelected || row < 0)
        return;
    const QString path = LV_FilesSaved->RowCells(row).value(1);
    // The desktop opens a missing file without a word: the user is told instead. A row read in
    // Latin-1 names its file by those bytes.
    const SavedFileLine line = model_->Line(row);
    const QByteArray name = line.latin1 ? path.toLatin1() : QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        Desktop().ShowWarning(window(), QStringLiteral("The file \"%1\" does not exist; it may "
                                                       "have been moved or deleted.")
                                            .arg(QDir::toNativeSeparators(path)));
        return;
    }
    Desktop().OpenWithDesktop(path);
}
