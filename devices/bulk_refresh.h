#pragma once
// A refresh that reads every row of a list (a choice of the checked rows), run once after a
// Check All or Uncheck All instead of once for each row the press turns, which would make the
// press cost the square of the rows. The list still reports every row it turns; only the refresh
// waits for the end, and runs only when some row did turn.
#include <QScopedValueRollback>
#include <utility>

class BulkRefresh {
public:
    // Asked first thing in the refresh: true while a bulk change runs (the refresh is then owed
    // for its end and should return at once).
    bool Postpone() {
        if (running_)
            owed_ = true;
        return running_;
    }

    // Runs change, which may ask for the refresh many times, then refresh once if it was asked.
    template <class Change, class Refresh> void Run(Change change, Refresh refresh) {
        owed_ = false;
        {
            const QScopedValueRollback<bool> running(running_, true);
            change();
        }
        if (std::exchange(owed_, false))
            refresh();
    }

private:
    bool running_ = false;
    bool owed_ = false;
};
