/*
 * Copies the kept settings into one request, asks the desktop services for a path and stores the
 * answer only when there is one.
 */
#include "platform/save_dialog.h"

#include "platform/desktop_services.h"

bool SaveDialog::Execute(QWidget* parent) {
    SaveFileRequest request;
    request.title = Title;
    request.folder = InitialDir;
    request.fileName = FileName;
    request.defaultSuffix = DefaultExt;
    request.filter = Filter;
    const std::optional<QString> chosen = Desktop().AskSaveFileName(parent, request);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}
