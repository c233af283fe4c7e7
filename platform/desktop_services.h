#pragma once
// The desktop services the program uses (message boxes, the save dialog, the desktop's opener
// and the clock), behind one small interface so that tests can install a recorder and no
// test ever blocks on a modal dialog. Production uses Qt's own dialogs.

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

struct SaveFileRequest {
    QString title;
    QString folder;
    QString fileName;      // the name the dialog offers, as it last held it
    QString defaultSuffix; // without the dot, "txt"
    QString filter;
};

class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // Modal warning box with one OK button.
    virtual void ShowWarning(QWidget* parent, const QString& text) = 0;
    // The default error box of an error that a handler did not catch.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // Modal question with Yes and No; true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // The save dialog: the chosen full path, or nothing on cancel.
    virtual std::optional<QString> AskSaveFileName(QWidget* parent,
                                                   const SaveFileRequest& request) = 0;
    // Opens a file with the program the desktop associates with its type.
    virtual void OpenWithDesktop(const QString& path) = 0;
    virtual QDateTime Now() = 0;
};

// The services in use; Qt's unless a test installed others.
DesktopServices& Desktop();
// Installs services and returns the ones in use before (null for Qt's default ones).
std::unique_ptr<DesktopServices> InstallDesktop(std::unique_ptr<DesktopServices> services);
