#include "app/program_main.h"

#include "app/about_box.h"
#include "app/form1.h"
#include "app/preview_form.h"
#include "platform/desktop_services.h"
#include "platform/guard.h"
#include "platform/system_settings.h"
#include "platform/termination_signals.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QStandardPaths>

TForm1* Form1 = nullptr;
TAboutBox* AboutBox = nullptr;
TPreviewForm* PreviewForm = nullptr;

namespace {

QString& FolderSet() {
    static QString folder;
    return folder;
}

} // namespace

QString ProgramFolder() {
    return FolderSet().isEmpty() ? QCoreApplication::applicationDirPath() : FolderSet();
}

void SetProgramFolder(const QString& folder) {
    FolderSet() = folder;
}

QString RegisterFolder() {
    const QString program = ProgramFolder();
    if (QFileInfo(program).isWritable())
        return program;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

void CreateWindows() {
    // A settings file that cannot be read as written is told in the error box, once.
    SetSettingsNoticeHandler([](const QString& text) { Desktop().ShowError(Form1, text); });
    Form1 = new TForm1();
    AboutBox = new TAboutBox(Form1);
    PreviewForm = new TPreviewForm();
}

void DestroyWindows() {
    delete PreviewForm;
    PreviewForm = nullptr;
    delete Form1; // the About box goes with it
    AboutBox = nullptr;
    Form1 = nullptr;
    SetSettingsNoticeHandler({});
}

void UseProgramFont() {
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Veyo NOSKA QTV"));
    QApplication::setOrganizationName(QStringLiteral("Veyo"));
    UseProgramFont();
}

int ProgramMain(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    CreateWindows();
    // Closing the main window ends the program, whatever other window is shown.
    QObject::connect(Form1, &TForm1::Closed, &app, &QApplication::quit);
    // SIGTERM and SIGHUP ask for the close as Ctrl+Q does, so the register is written.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::Received, Form1,
                     Guard(Form1, &TForm1::xButtonClick));
    Form1->show();
    const int rc = QApplication::exec();
    DestroyWindows();
    return rc;
}
