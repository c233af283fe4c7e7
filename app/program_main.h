#pragma once
// The main block: the application object, the three windows and the message loop.

#include "app/program_folders.h"

class TForm1;
class TAboutBox;
class TPreviewForm;

// The three windows the main block creates; module-level for the whole run.
extern TForm1* Form1;
extern TAboutBox* AboutBox;
extern TPreviewForm* PreviewForm;

// Creates Form1 (its start-up runs inside), then AboutBox and PreviewForm, all hidden, without
// running the message loop. A QApplication must exist. Used by ProgramMain and by tests.
void CreateWindows();
// Releases the three windows.
void DestroyWindows();

// The application's own settings, once the application object exists: its name and maker
// (where its data lives) and the program's own look, whatever the desktop's theme
// (UseProgramLook, platform/program_look.h).
void SetUpApplication();

// What the program says when it is started with no display to show its window on, before the
// application object exists (which would end the program with an abort): empty where there is
// one, or where the platform asked for needs none (QT_QPA_PLATFORM or -platform naming, say,
// offscreen).
QString MissingDisplayMessage(int argc, char** argv);

// Runs the program. Without a display it ends at once with 1 and MissingDisplayMessage on the
// error output; on a display that does not answer, with 1 and a message of the same kind.
int ProgramMain(int argc, char** argv);
