#pragma once
// The look every report-style list shares: whole rows selected one at a time, nothing edited
// or sorted in place, a header that takes no clicks and stretches its last column, one height
// for every row (the view never measures the rows it does not show) and grid lines.

class QTreeView;

void SetUpReportList(QTreeView* view);
