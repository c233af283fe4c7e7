#pragma once
// The main block: the application object, the three windows and the message loop.

#include <QString>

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

// The program's folder, where it keeps its register: the folder of the executable, without a
// trailing separator, unless SetProgramFolder named another one.
QString ProgramFolder();
// Points the program at another folder (tests keep their files in one of their own); an empty
// folder restores the executable's. Read by the main window's start-up.
void SetProgramFolder(const QString& folder);

// The folder of the register of saved files: the program's folder where the program may write
// there, else (an installed program) the user's data folder of the program.
QString RegisterFolder();

// The application's own settings, once the application object exists: its name and maker
// (where its data lives) and the program's own look, whatever the desktop's theme
// (UseProgramLook, platform/program_look.h).
void SetUpApplication();

int ProgramMain(int argc, char** argv);
