#include "tests/support/recording_desktop.h"

std::optional<QString> RecordingDesktop::AskSaveFileName(QWidget*,
                                                         const SaveFileRequest& request) {
    saveRequests << request;
    if (saveAnswers.empty() || !saveAnswers.front().has_value()) {
        if (!saveAnswers.empty())
            saveAnswers.pop_front();
        return std::nullopt;
    }
    const QString path = *saveAnswers.front();
    saveAnswers.pop_front();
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
}

RecordingDesktop& Recorder() { return static_cast<RecordingDesktop&>(Desktop()); }
