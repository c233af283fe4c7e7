#pragma once
// A memo that takes no tab from the keyboard: Tab and Shift+Tab move the focus to the next and
// previous control, as in a one-line edit, so the controls after it can be reached; Ctrl+Tab
// types nothing either and stays the window's key. Pasted text keeps its tabs.

class QPlainTextEdit;

void LeaveMemoOnTab(QPlainTextEdit* memo);
