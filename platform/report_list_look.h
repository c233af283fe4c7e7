#pragma once
// The look every report-style list shares: whole rows selected one at a time, nothing edited
// or sorted in place, a header that takes no clicks and stretches its last column, one height
// for every row (the view never measures the rows it does not show) and grid lines.

#include <functional>

class QTreeView;

void SetUpReportList(QTreeView* view);
// Calls changed for each row that gains (selected true) or loses the selection.
void FollowRowSelection(QTreeView* view, std::function<void(int row, bool selected)> changed);
