// Checked lists with many rows: Check All / Uncheck All on an editor list beside the floor of
// setting as many check states in a plain item model, and the rebuilds of a list (one row at a
// time and in one batch; the saved-files register loaded from its file is in register_bench).
// The lists are shown on the offscreen platform, as a user would see them. These press the same
// list again and again and give the mean; the first press on a list filled just before, which
// is what a person meets, is measured in first_press_bench.
#include "devices/checked_list.h"
#include "platform/checked_list_view.h"

#include <QApplication>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>

namespace {

QList<QStringList> Rows(int count) {
    QList<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({QStringLiteral("f0/%1").arg(i),
                     QStringLiteral("10.%1.%2.0").arg(i / 256 % 256).arg(i % 256),
                     QStringLiteral("10.0.0.1"), QStringLiteral("255.255.255.0")});
    return rows;
}

void FillList(CheckedListView& list, int count) {
    for (const QStringList& row : Rows(count))
        list.AddRow(row);
}

void BM_CheckAll(benchmark::State& state) {
    CheckedList list(QStringLiteral("LV_RP_Interfaces"), {"Int", "Network", "IP", "SM"});
    list.resize(560, 300);
    FillList(list, int(state.range(0)));
    list.show();
    int changes = 0;
    QObject::connect(&list, &CheckedList::Changed, &list, [&changes] { ++changes; });
    for (auto _ : state) {
        state.PauseTiming();
        list.UncheckAll();
        QApplication::processEvents();
        state.ResumeTiming();
        list.CheckAll();
    }
    benchmark::DoNotOptimize(changes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_UncheckAll(benchmark::State& state) {
    CheckedList list(QStringLiteral("LV_RP_Interfaces"), {"Int", "Network", "IP", "SM"});
    list.resize(560, 300);
    FillList(list, int(state.range(0)));
    list.show();
    for (auto _ : state) {
        state.PauseTiming();
        list.CheckAll();
        QApplication::processEvents();
        state.ResumeTiming();
        list.UncheckAll();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: as many check states set in a plain model that no view shows.
void BM_PlainModelCheckStates(benchmark::State& state) {
    const int count = int(state.range(0));
    QStandardItemModel model(count, 1);
    for (int r = 0; r < count; ++r) {
        auto* item = new QStandardItem(QStringLiteral("f0/%1").arg(r));
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        model.setItem(r, 0, item);
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int r = 0; r < count; ++r)
            model.item(r)->setCheckState(Qt::Unchecked);
        state.ResumeTiming();
        for (int r = 0; r < count; ++r)
            model.item(r)->setCheckState(Qt::Checked);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// A rebuild as the advertise list does it today: cleared, then one row at a time.
void BM_RebuildRowByRow(benchmark::State& state) {
    const QList<QStringList> rows = Rows(int(state.range(0)));
    CheckedList list(QStringLiteral("LV_RP_Interfaces"), {"Int", "Network", "IP", "SM"});
    list.resize(560, 300);
    list.show();
    for (auto _ : state) {
        list.ClearRows();
        for (const QStringList& row : rows)
            list.AddRow(row);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same rebuild in one batch.
void BM_RebuildInOneBatch(benchmark::State& state) {
    const QList<QStringList> rows = Rows(int(state.range(0)));
    CheckedList list(QStringLiteral("LV_RP_Interfaces"), {"Int", "Network", "IP", "SM"});
    list.resize(560, 300);
    list.show();
    for (auto _ : state) {
        list.ClearRows();
        list.AddRows(rows);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_CheckAll)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UncheckAll)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainModelCheckStates)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildRowByRow)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildInOneBatch)->Arg(40000)->Unit(benchmark::kMillisecond);
