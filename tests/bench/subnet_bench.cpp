// The subnet listing of class A "/22" (16384 subnets): the listing logic beside a floor of as
// many plain address increments, and Get Subnets until the list is laid out and painted beside
// a floor of the same vector and a bare list view over an empty model.
#include "calculators/subnet_list_view.h"
#include "calculators/subnet_listing.h"
#include "calculators/subneting_panel.h"
#include "platform/ip_address_edit.h"
#include "platform/prefix_length.h"
#include "tests/bench/subnet_panel_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QStringListModel>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kSubnets = 16384;

void BM_ListSubnetsClassA22(benchmark::State& state) {
    const SubnetFigures figures = FiguresFor(QStringLiteral("A"), 22);
    const quint32 address = DottedValue(QStringLiteral("10.0.0.0"));
    for (auto _ : state) {
        SubnetListing listing = ListSubnets(address, figures);
        benchmark::DoNotOptimize(listing.Rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kSubnets);
}

void BM_SubnetListingFloor(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<quint32> networks;
        networks.reserve(kSubnets);
        quint32 network = 0x0A000000u;
        for (int i = 0; i < kSubnets; ++i, network += 1024)
            networks.push_back(network);
        benchmark::DoNotOptimize(networks.data());
    }
    state.SetItemsProcessed(state.iterations() * kSubnets);
}

// Lays the list out and paints what it shows, as the screen would after the click.
void Fill(QTreeView* list) {
    list->doItemsLayout();
    list->viewport()->repaint();
}

void BM_GetSubnetsUntilFilled(benchmark::State& state) {
    PrefixLength prefix;
    auto panel = ClassASlash22Panel(prefix);
    for (auto _ : state) {
        panel->Button_GetSubnetsClick();
        Fill(panel->LV_Subnets);
    }
    if (panel->LV_Subnets->RowCount() != kSubnets)
        state.SkipWithError("the list was not filled");
}

void BM_SubnetFillFloor(benchmark::State& state) {
    auto list = std::make_unique<QTreeView>();
    QStringListModel empty;
    list->setModel(&empty);
    list->resize(668, 274);
    list->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        std::vector<quint32> networks;
        networks.reserve(kSubnets);
        quint32 network = 0x0A000000u;
        for (int i = 0; i < kSubnets; ++i, network += 1024)
            networks.push_back(network);
        benchmark::DoNotOptimize(networks.data());
        empty.setStringList({});
        Fill(list.get());
    }
}

} // namespace

BENCHMARK(BM_ListSubnetsClassA22)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubnetListingFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetSubnetsUntilFilled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubnetFillFloor)->Unit(benchmark::kMillisecond);
