#include "tests/support/recording_desktop.h"

std::optional<QString> RecordingDesktop::AskSaveFileName(QWidget*,
                                                         const SaveFileRequest& request) {
    saveRequests << request;
    if (saveAnswers.empty())
        return std::nullopt;
    std::optional<QString> answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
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
