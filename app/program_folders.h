#pragma once
// Where the program keeps the user's files; the one place that decides it. Run as an installed
// program (its folder takes no new files, or it is the bin folder of a prefix that holds the
// program's desktop entry), the register of saved files lives in the user's data folder and the
// save dialogs start in the user's documents folder, or in the home folder where there is none:
// a system folder takes no files of the user's, and a user's ~/.local/bin is no place for
// documents. Run from anywhere else, such as the folder it was built in, it keeps them in its
// own folder: the register beside it and the save dialogs starting there.

#include <QString>

// The program's folder: the folder of the executable, without a trailing separator, unless
// SetProgramFolder named another one.
QString ProgramFolder();
// Points the program at another folder (tests keep their files in one of their own); an empty
// folder restores the executable's. Read by the main window's start-up.
void SetProgramFolder(const QString& folder);

// True when a program in this folder runs as an installed one.
bool RunsInstalled(const QString& programFolder);

// The folder of the register of saved files: the program's folder, or for an installed program
// the user's data folder of the program (made when missing).
QString RegisterFolder();

// The folder the save dialogs start in, with one trailing separator: the program's folder, or
// for an installed program the user's documents folder (the home folder where there is none).
QString SaveFolder();
