#pragma once
// The look every report-style list shares: whole rows selected one at a time, nothing edited
// or sorted in place, a header that takes no clicks and stretches its last column, one height
// for every row (the view never measures the rows it does not show) and grid lines.

#include <QStringList>
#include <functional>

class QAbstractItemModel;
class QHeaderView;
class QSize;
class QTreeView;

void SetUpReportList(QTreeView* view);
// The cells of a row of a table model as a list shows them; empty for a row it does not hold.
QStringList ModelRowCells(const QAbstractItemModel& model, int row);
// Calls changed for each row that gains (selected true) or loses the selection.
void FollowRowSelection(QTreeView* view, std::function<void(int row, bool selected)> changed);
// The size of a header section with that caption, measured in the header's own font. The
// toolkit measures a caption in bold, to make room for a highlighted one, which these lists
// never show; at start that loaded a bold font and laid every caption out in it only to learn
// the header's height. A model gives it as its header's size hint.
QSize HeaderCaptionSize(const QHeaderView& header, int section, const QString& caption);
