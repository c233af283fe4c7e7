#pragma once
// Where the program keeps the user's files; the one place that decides it. Run from the folder
// it was built in, it keeps them in its own folder: the register of saved files beside it and
// the save dialogs starting there. Run as an installed program (its folder takes no new files,
// or it is the bin folder of a prefix that holds the program's desktop entry), the register
// lives in the user's data folder and the save dialogs start in the user's documents folder, or
// in the home folder where there is none: a system folder is not the user's, and a user's
// ~/.local/bin is no place for documents.

#include <QString>

// The program's folder: the folder of the executable, without a trailing separator, unless
// SetProgramFolder named another one.
QString ProgramFolder();
// Points the program at another folder (tests keep their files in one of their own); an empty
// folder restores the executable's. Read by the main window's start-up.
void SetProgramFolder(const QString& folder);

// The desktop entry an installed program has under its prefix, share/applications/<this>.
QString DesktopEntryName();

// True when a program in this folder runs as an installed one.
bool RunsInstalled(const QString& programFolder);

// The folder of the register of saved files: the program's folder, or for an installed program
// the user's data folder of the program (made when missing).
QString RegisterFolder();

// The folder the save dialogs start in, with one trailing separator: the program's folder, or
// for an installed program the user's documents folder (the home folder where there is none).
QString SaveFolder();
