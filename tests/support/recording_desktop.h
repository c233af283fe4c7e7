#pragma once
// A recorder in place of the desktop: message boxes, save dialogs and the opener are written
// down instead of shown, so no test blocks on a modal dialog.

#include "platform/desktop_services.h"

#include <QStringList>
#include <deque>
#include <functional>

class RecordingDesktop final : public DesktopServices {
public:
    QStringList warnings;
    QStringList errors;
    QStringList questions;
    QList<SaveFileRequest> saveRequests;
    QStringList opened;
    // Answers for the next save dialogs, in order; nothing left means cancel.
    std::deque<std::optional<QString>> saveAnswers;
    bool yesNoAnswer = false;
    QDateTime now = QDateTime(QDate(2007, 3, 7), QTime(14, 5, 9));
    // Runs while a save dialog is open, before it answers (a test may move the clock there).
    std::function<void(const SaveFileRequest&)> whileSaveDialogOpen;

    void ShowWarning(QWidget*, const QString& text) override { warnings << text; }
    void ShowError(QWidget*, const QString& text) override { errors << text; }
    bool AskYesNo(QWidget*, const QString&, const QString& text) override {
        questions << text;
        return yesNoAnswer;
    }
    std::optional<QString> AskSaveFileName(QWidget*, const SaveFileRequest& request) override;
    void OpenWithDesktop(const QString& path) override { opened << path; }
    QDateTime Now() override { return now; }

    void Clear();
};

// The recorder that test_main installed.
RecordingDesktop& Recorder();
