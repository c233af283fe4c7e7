#pragma once
// The saved-files view: the register of every script and report saved, one row per file with
// its number, full path and the date text of the moment its save began. In memory the
// register is the rows of LV_FilesSaved's model, kept as their lines; it is read from its file once
// at start-up and written back in full when the main window closes. A double click on a row opens
// its file with the program the desktop associates with it. The label and the list are made when
// the view is first shown; the rows are there from the start.

#include "app/saved_file_entry.h"
#include "app/saved_file_line.h"
#include "platform/saved_files_list.h"

#include <QVector>
#include <QWidget>

class QLabel;
class SavedFilesModel;
class SavedFilesView;

class SavedFilesPanel : public QWidget, public SavedFilesList {
    Q_OBJECT

public:
    explicit SavedFilesPanel(QWidget* parent);

    // Removes the temporary registers an interrupted close left beside path, then appends the
    // rows of the register file at path; none when there is no such file. Throws FileError
    // naming the file and the reason when it cannot be read or is too large to be a register.
    void LoadFilesRegister(const QString& path);
    // Replaces the register file at path by the rows. Throws FileError naming the file and
    // the reason when it cannot be written; the file then keeps its former content.
    void SaveFilesRegister(const QString& path) const;
    int SavedFilesCount() const override;
    QString RefusalOf(const QString& path) const override;
    // The row of a file saved by a command that began while the register held count rows.
    void AddSavedFile(int count, const QString& path, const QString& dateText) override;
    QVector<SavedFileEntry> Entries() const;

    // Makes the label and the list, once; showing the view does it.
    void EnsureControls();

    void LV_FilesSavedSelectItem(int row, bool selected);
    void LV_FilesSavedDblClick();

    // Null until the view is first shown (EnsureControls).
    QLabel* Label_SavedFiles = nullptr;
    SavedFilesView* LV_FilesSaved = nullptr;

    // True while a row of the list is selected.
    bool SavedFileSelected = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The register's rows.
    SavedFilesModel* model_;
};
