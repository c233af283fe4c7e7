#pragma once
// A save dialog that, like a dialog component placed on a window, keeps its settings between
// uses: title, starting folder, default extension, filter, and the file name it last held,
// which it offers the next time it opens. Several commands may share one. It runs through the
// desktop services, so tests answer it without a modal dialog.

#include <QString>

class QWidget;

class SaveDialog {
public:
    QString Title;
    QString InitialDir;
    // Offered when the dialog opens; the chosen path after a confirmed one.
    QString FileName;
    // Added to a name typed without one; without the dot ("txt").
    QString DefaultExt;
    // In Qt's form: "Text Files (*.txt);;All Files (*.*)".
    QString Filter;

    // Runs the dialog; true when the user confirmed a file, whose full path FileName then
    // holds. After a cancel FileName keeps what it held.
    bool Execute(QWidget* parent);
};
