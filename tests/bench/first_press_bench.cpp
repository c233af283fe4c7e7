// What a person waits for on a long list: the first press of Check All on a list filled just
// before, the press right after a Delete, the Routing Protocols tab shown over many checked
// router interfaces, Preview from many interface rows and Save Subnets of a full listing.
//
// Every round fills anew outside the timing and times one press, until the list is painted:
// the first press is what a person meets, and a mean over many presses on the same list hides
// what only the first one pays. Each benchmark runs its floor in turn with it in the same
// rounds (a plain item model, the same lines joined) and gives both medians and their ratio as
// counters; the benchmark's own time is the paused rest and means nothing.
#include "app/form1.h"
#include "app/program_main.h"
#include "calculators/subnet_list_view.h"
#include "calculators/subneting_panel.h"
#include "devices/checked_list.h"
#include "devices/router/router_device.h"
#include "devices/router/router_interfaces_panel.h"
#include "devices/router/router_routing_protocols_panel.h"
#include "devices/switch/switch_vlans_panel.h"
#include "platform/ip_address_edit.h"
#include "platform/section_tab_bar.h"
#include "tests/bench/paired_median.h"
#include "tests/bench/subnet_panel_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <vector>

namespace {

double MsSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs state's rounds: in each, prepare (untimed), the timed press, then the floor's prepare
// and its timed press. Sets the medians and their ratio as counters.
void PairedRounds(benchmark::State& state, const std::function<void()>& prepare,
                  const std::function<void()>& press, const std::function<void()>& floorPrepare,
                  const std::function<void()>& floorPress) {
    std::vector<double> pressed, floor;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        QElapsedTimer timer;
        timer.start();
        press();
        pressed.push_back(MsSince(timer));
        floorPrepare();
        timer.restart();
        floorPress();
        floor.push_back(MsSince(timer));
        state.ResumeTiming();
    }
    const double pressMs = Median(pressed), floorMs = Median(floor);
    state.counters["press_ms"] = pressMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["times_floor"] = floorMs > 0 ? pressMs / floorMs : 0;
}

// The floor of a press on a list: as many check states set in a plain model that no view
// shows, filled anew before each press.
struct PlainChecks {
    std::unique_ptr<QStandardItemModel> model;

    void Fill(int count) {
        model = std::make_unique<QStandardItemModel>(count, 1);
        for (int r = 0; r < count; ++r) {
            auto* item = new QStandardItem(QStringLiteral("show running-config %1").arg(r));
            item->setCheckable(true);
            item->setCheckState(Qt::Unchecked);
            model->setItem(r, 0, item);
        }
    }
    void CheckAll() {
        for (int r = 0; r < model->rowCount(); ++r)
            model->item(r)->setCheckState(Qt::Checked);
    }
};

// An OTH list as its panel shows it, rows added one at a time as the editor adds them.
std::unique_ptr<CheckedList> FilledOTHList(int count) {
    auto list = std::make_unique<CheckedList>(QStringLiteral("LV_OTH"),
                                              QStringList{QStringLiteral("Command")});
    list->resize(560, 308);
    for (int r = 0; r < count; ++r)
        list->AddRow({QStringLiteral("show running-config %1").arg(r)});
    list->show();
    QApplication::processEvents();
    return list;
}

void BM_FirstCheckAll(benchmark::State& state) {
    const int count = int(state.range(0));
    std::unique_ptr<CheckedList> list;
    PlainChecks plain;
    PairedRounds(
        state,
        [&] {
            list.reset();
            list = FilledOTHList(count);
        },
        [&] {
            list->CheckAll();
            QApplication::processEvents();
        },
        [&] { plain.Fill(count); }, [&] { plain.CheckAll(); });
    if (list && int(list->CheckedRows().size()) != count)
        state.SkipWithError("not every row was checked");
}

// The switch's VLAN list, whose VLAN choice reads every row: the first Check All still costs
// the rows once, not the square of them.
void BM_FirstCheckAllVLANs(benchmark::State& state) {
    const int count = int(state.range(0));
    std::unique_ptr<QWidget> window;
    SwitchVLANsPanel* panel = nullptr;
    PlainChecks plain;
    PairedRounds(
        state,
        [&] {
            window.reset();
            window = std::make_unique<QWidget>();
            window->resize(700, 420);
            panel = new SwitchVLANsPanel(window.get());
            panel->resize(684, 400);
            QList<QStringList> rows;
            rows.reserve(count);
            for (int r = 0; r < count; ++r)
                rows.append({QString::number(r % 4094 + 1), QStringLiteral("vlan%1").arg(r)});
            panel->LV_Sw_VLANs->AddRows(rows);
            window->show();
            QApplication::processEvents();
        },
        [&] {
            panel->Button_CheckAll_Sw_VLANsClick();
            QApplication::processEvents();
        },
        [&] { plain.Fill(count); }, [&] { plain.CheckAll(); });
    if (panel && panel->CB_Sw_SelectVLAN->count() != count)
        state.SkipWithError("the VLAN choice does not hold every VLAN");
}

// Check All or Uncheck All right after the first row was deleted (which moves every other row
// up by one).
void PressAfterDelete(benchmark::State& state, bool checkAll) {
    const int count = int(state.range(0));
    std::unique_ptr<CheckedList> list;
    PlainChecks plain;
    PairedRounds(
        state,
        [&] {
            list.reset();
            list = FilledOTHList(count);
            if (!checkAll) {
                list->CheckAll();
                QApplication::processEvents();
            }
            list->SelectRow(0);
            list->DeleteSelectedRow();
            QApplication::processEvents();
        },
        [&] {
            if (checkAll)
                list->CheckAll();
            else
                list->UncheckAll();
            QApplication::processEvents();
        },
        [&] { plain.Fill(count - 1); }, [&] { plain.CheckAll(); });
}

void BM_CheckAllAfterDelete(benchmark::State& state) {
    PressAfterDelete(state, true);
}

void BM_UncheckAllAfterDelete(benchmark::State& state) {
    PressAfterDelete(state, false);
}

// The program's windows, made once for the benchmarks that need the main window.
TForm1* MainWindow() {
    static bool made = false;
    if (!made) {
        CreateWindows();
        Form1->show();
        QApplication::processEvents();
        made = true;
    }
    return Form1;
}

RouterDevice* Router() {
    DeviceDescription* device = MainWindow()->FindDevice(QStringLiteral("router"));
    device->EnsureEverySection();
    return static_cast<RouterDevice*>(device);
}

QList<QStringList> InterfaceRows(int count) {
    QList<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({QStringLiteral("f0/%1").arg(i),
                     QStringLiteral("10.%1.%2.1").arg(i / 256 % 256).arg(i % 256),
                     QStringLiteral("255.255.255.0"), QString(), QStringLiteral("link %1").arg(i),
                     QStringLiteral("no shut")});
    return rows;
}

// The router's interface list holding rows, every one checked, with the Interfaces tab shown.
void RouterWithInterfaces(const QList<QStringList>& rows) {
    RouterDevice* router = Router();
    TForm1* form = MainWindow();
    router->Section = 0;
    form->ShowDeviceView(*router);
    form->TabBar_DeviceSections->SelectTab(0);
    form->TabBar_DeviceSectionsClick();
    CheckedList* list = router->Panel_Router_Interfaces->LV_Interfaces;
    list->ClearRows();
    list->AddRows(rows, true);
    QApplication::processEvents();
}

// The floor of the tab: the advertise rows' cells copied into a plain vector.
std::vector<QStringList> CopiedCells(const QList<QStringList>& rows) {
    std::vector<QStringList> cells;
    cells.reserve(std::size_t(rows.size()));
    for (const QStringList& row : rows)
        cells.push_back({row.at(0), row.at(1), row.at(1), row.at(2)});
    return cells;
}

void BM_RoutingProtocolsTabShown(benchmark::State& state) {
    const QList<QStringList> rows = InterfaceRows(int(state.range(0)));
    std::vector<QStringList> floorCells;
    PairedRounds(
        state, [&] { RouterWithInterfaces(rows); },
        [&] {
            // As a click on the tab does.
            MainWindow()->TabBar_DeviceSections->SelectTab(1);
            MainWindow()->TabBar_DeviceSectionsClick();
            QApplication::processEvents();
        },
        [&] { floorCells.clear(); }, [&] { floorCells = CopiedCells(rows); });
    if (Router()->Panel_Router_RoutingProtocols->LV_RP_Interfaces->RowCount() != rows.size())
        state.SkipWithError("the advertise list was not rebuilt");
}

// The floor of a preview: as many lines as the script has, each joined anew from two parts.
QStringList JoinedLines(const QStringList& lines) {
    QStringList joined;
    joined.reserve(lines.size());
    for (const QString& line : lines)
        joined.append(QStringView(line).left(3) + QStringView(line).mid(3));
    return joined;
}

// Preview with 10 000 and with 100 000 checked interface rows, in turn in the same rounds: the
// figure of each, the floor of the large one and the ratio of the large to the small. Each is
// the first preview of its rows, after a short script was shown (a preview also lets go of the
// script shown before, which for a long one costs as much as making it).
void BM_PreviewInterfaces(benchmark::State& state) {
    const QList<QStringList> small = InterfaceRows(10000), large = InterfaceRows(100000);
    // The interface rows alone: no advertise list left by a benchmark before.
    Router()->Panel_Router_RoutingProtocols->LV_RP_Interfaces->ClearRows();
    std::vector<double> smallMs, largeMs, floorMs;
    for (auto _ : state) {
        state.PauseTiming();
        for (const QList<QStringList>* rows : {&small, &large}) {
            // The first preview of these rows: the script shown before is a short one.
            RouterWithInterfaces({});
            MainWindow()->Button_PreviewClick();
            RouterWithInterfaces(*rows);
            QElapsedTimer timer;
            timer.start();
            MainWindow()->Button_PreviewClick();
            QApplication::processEvents();
            (rows == &small ? smallMs : largeMs).push_back(MsSince(timer));
        }
        const QStringList lines = MainWindow()->ScriptLines;
        {
            QElapsedTimer timer;
            timer.start();
            const QStringList joined = JoinedLines(lines);
            floorMs.push_back(MsSince(timer));
            benchmark::DoNotOptimize(joined.size());
        }
        state.ResumeTiming();
    }
    const double s = Median(smallMs), l = Median(largeMs), f = Median(floorMs);
    state.counters["ms_10000"] = s;
    state.counters["ms_100000"] = l;
    state.counters["floor_100000_ms"] = f;
    state.counters["times_10000"] = s > 0 ? l / s : 0;
    state.counters["times_floor"] = f > 0 ? l / f : 0;
}

// Save Subnets of class A "/22" (16 384 subnets) up to the moment the dialog would open; the
// floor appends as many lines of the report's width to one buffer.
void BM_SaveSubnets(benchmark::State& state) {
    PrefixLength prefix;
    auto panel = ClassASlash22Panel(prefix);
    panel->Button_GetSubnetsClick();
    QApplication::processEvents();
    qsizetype handed = 0;
    panel->SaveReport = [&handed](const QString&, const QString&, const auto& report) {
        handed = report.size();
    };
    const int rows = int(panel->LV_Subnets->Rows().size());
    const QByteArray line(68, 'x');
    QByteArray floorBytes;
    PairedRounds(
        state, [] {}, [&] { panel->Button_SaveSubnetsClick(); }, [&] { floorBytes.clear(); },
        [&] {
            QByteArray bytes;
            for (int r = 0; r < rows; ++r) {
                bytes += line;
                bytes += "\r\n";
            }
            floorBytes = bytes;
        });
    if (rows != 16384 || handed == 0)
        state.SkipWithError("no report of 16384 subnets");
}

} // namespace

BENCHMARK(BM_FirstCheckAll)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstCheckAll)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstCheckAllVLANs)
    ->Arg(10000)
    ->Arg(40000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAllAfterDelete)->Arg(40000)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UncheckAllAfterDelete)->Arg(40000)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoutingProtocolsTabShown)
    ->Arg(10000)
    ->Arg(40000)
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewInterfaces)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSubnets)->Iterations(21)->Unit(benchmark::kMillisecond);
