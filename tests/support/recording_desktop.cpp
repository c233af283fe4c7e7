/*
 * Plays the user's part in save dialogs from a queue of prepared answers, after noting each
 * request.
 */
#include "tests/support/recording_desktop.h"

std::optional<QString> RecordingDesktop::AskSaveFileName(QWidget*, const SaveFileRequest& request) {
    saveRequests << request;
    // Runs before the queue is read, so it can still add the answer to this dialog.
    if (whileSaveDialogOpen)
        whileSaveDialogOpen(request);
    if (saveAnswers.empty())
        return std::nullopt;
    // A queued nullopt also cancels, and is used up like a path.
    const bool confirmed = saveAnswers.front().has_value();
    const QString path = saveAnswers.front().value_or(QString());
    saveAnswers.pop_front();
    if (!confirmed)
        return std::nullopt;
    return path;
}

void RecordingDesktop::Clear() {
    warnings.clear();
    errors.clear();
    questions.clear();
    saveRequests.clear();
    opened.clear();
    saveAnswers.clear();
    yesNoAnswer = false;
    whileSaveDialogOpen = nullptr;
    now = QDateTime(QDate(2007, 3, 7), QTime(14, 5, 9));
}

RecordingDesktop& Recorder() {
    // Unchecked cast: the installed desktop must be a RecordingDesktop.
    return static_cast<RecordingDesktop&>(Desktop());
}
