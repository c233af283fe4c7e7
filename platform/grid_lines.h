#pragma once
// Grid lines between the cells and rows of a report-style list, drawn by its item delegate
// (a style sheet would give every list a style of its own, which costs at start-up and at
// every paint).

class QAbstractItemView;

// Gives view the delegate that draws each cell with a light line at its right and bottom edge.
void ShowGridLines(QAbstractItemView* view);
