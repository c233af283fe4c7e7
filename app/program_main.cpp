#include "app/program_main.h"

#include "app/about_box.h"
#include "app/form1.h"
#include "app/preview_form.h"
#include "platform/desktop_services.h"
#include "platform/guard.h"
#include "platform/program_look.h"
#include "platform/system_settings.h"
#include "platform/termination_signals.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

TForm1* Form1 = nullptr;
TAboutBox* AboutBox = nullptr;
TPreviewForm* PreviewForm = nullptr;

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

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Veyo NOSKA QTV"));
    QApplication::setOrganizationName(QStringLiteral("Veyo"));
    UseProgramLook();
}

namespace {

// Whether the platform the program starts on shows windows on a display: the desktop's own
// (xcb, wayland), unless QT_QPA_PLATFORM or -platform names another, such as offscreen.
bool PlatformNeedsDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrncmp(argv[i], "-platform=", 10) == 0)
            return false;
    }
    // The first of a list ("wayland;xcb"), without its options ("xcb:nograb").
    const QByteArray platform =
        qgetenv("QT_QPA_PLATFORM").split(';').constFirst().split(':').constFirst().trimmed();
    return platform.isEmpty() || platform == "xcb" || platform.startsWith("wayland");
}

QtMessageHandler platformStartHandler = nullptr;

// While the application object starts its platform: a display that is named but does not
// answer (or does not let this user in) ends the start with Qt's fatal message and an abort,
// whose hint to reinstall misleads; the program says what is wrong and ends with 1 instead.
// Qt's own lines before it, which name the display, still show.
void PlatformStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg || !text.contains(QLatin1String("platform plugin"))) {
        platformStartHandler(type, context, text);
        return;
    }
    QStringList named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            named << QLatin1String(variable) + QLatin1Char('=') + qEnvironmentVariable(variable);
    }
    const QString display = named.join(QLatin1String(" or "));
    const QString message =
        QStringLiteral("NOSKA QTV needs a desktop session to show its window, and could not "
                       "open one on %1: the display does not answer or does not let this user "
                       "in. Start it from a desktop session, or set DISPLAY (X11) or "
                       "WAYLAND_DISPLAY (Wayland) to a display you may use.")
            .arg(display);
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

QString MissingDisplayMessage(int argc, char** argv) {
    if (!PlatformNeedsDisplay(argc, argv))
        return QString();
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    return QStringLiteral("NOSKA QTV needs a desktop session to show its window, and there is "
                          "none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from "
                          "a desktop session, or set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).");
}

int ProgramMain(int argc, char** argv) {
    if (const QString missing = MissingDisplayMessage(argc, argv); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.toLocal8Bit().constData());
        return 1;
    }
    if (PlatformNeedsDisplay(argc, argv))
        platformStartHandler = qInstallMessageHandler(PlatformStartMessage);
    QApplication app(argc, argv);
    if (platformStartHandler)
        qInstallMessageHandler(platformStartHandler);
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
