#pragma once
// The main block: the application object, the three windows and the message loop.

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

int ProgramMain(int argc, char** argv);
