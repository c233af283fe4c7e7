/*
 * Implements the desktop services with Qt's own dialogs and holds the one slot for a replacement.
 * Desktop prefers what the slot holds and falls back on the Qt object; InstallDesktop swaps the
 * slot's content.
 */
#include "platform/desktop_services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

class QtDesktop final : public DesktopServices {
public:
    void ShowWarning(QWidget* parent, const QString& text) override {
        QMessageBox::warning(parent, QStringLiteral("Warning"), text, QMessageBox::Ok);
    }
    void ShowError(QWidget* parent, const QString& text) override {
        QMessageBox::critical(parent, QStringLiteral("Error"), text, QMessageBox::Ok);
    }
    bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override {
        // No is the default button, and closing the box without choosing Yes counts as No.
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
    std::optional<QString> AskSaveFileName(QWidget* parent,
                                           const SaveFileRequest& request) override {
        QFileDialog dialog(parent, request.title, request.folder, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The dialog adds this suffix only to a name that has none.
        if (!request.defaultSuffix.isEmpty())
            dialog.setDefaultSuffix(request.defaultSuffix);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
    void OpenWithDesktop(const QString& path) override {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    QDateTime Now() override { return QDateTime::currentDateTime(); }
};

// Returned by reference so that InstallDesktop can replace the pointer itself; the static starts
// out null, which selects Qt's services.
std::unique_ptr<DesktopServices>& Installed() {
    static std::unique_ptr<DesktopServices> services;
    return services;
}

} // namespace

DesktopServices& Desktop() {
    static QtDesktop qtDesktop;
    if (Installed())
        return *Installed();
    return qtDesktop;
}

std::unique_ptr<DesktopServices> InstallDesktop(std::unique_ptr<DesktopServices> services) {
    // The old services are moved out first, since assigning over them would destroy them; the
    // caller now owns them. Installing null brings Qt's services back.
    std::unique_ptr<DesktopServices> previous = std::move(Installed());
    Installed() = std::move(services);
    return previous;
}
