// The router's script from arbitrary rows and settings: no crash, one line per line.
#include "devices/device_script_source.h"
#include "devices/router/router_script_first_half.h"
#include "devices/router/router_script_second_half.h"
#include "devices/script_builder.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Feeds random settings and rows to both halves of the router's script and requires that no line
// holds a line break. Each half has its own input structure, and both append to the same list,
// first half first.
class FuzzedRouter : public DeviceScriptSource {
public:
    explicit FuzzedRouter(FuzzedDataProvider& data) : data_(data) {}

    void AppendDeviceScript(QStringList& lines) override {
        RouterFirstHalfInput first;
        if (data_.ConsumeBool())
            first.hostname = fuzz::Text(data_);
        first.consoleLines = fuzz::Cells(data_, data_.ConsumeIntegralInRange<int>(0, 3));
        // The first half takes plain rows without a check mark, so the unchecked ones are dropped
        // here; the second half gets its rows with their marks.
        for (const Checked<RouterInterfaceRow>& row : fuzz::Rows<RouterInterfaceRow>(data_, 6))
            if (row.checked)
                first.checkedInterfaces << row.row;
        first.enableSecret = fuzz::Text(data_);
        first.servicePasswordEncryption = data_.ConsumeBool();
        first.vtyLines = fuzz::Cells(data_, data_.ConsumeIntegralInRange<int>(0, 3));
        AppendRouterFirstHalf(lines, first);

        RouterScriptSecondHalfSnapshot second;
        second.routingProtocols = fuzz::Rows<RoutingProtocolRow>(data_, 6);
        second.advertise = fuzz::Rows<RPInterfaceRow>(data_, 4);
        second.aclEntries = fuzz::Rows<ACLEntryRow>(data_, 7);
        second.accessGroups = fuzz::Rows<AccessGroupRow>(data_, 3);
        second.routes = fuzz::Rows<RouteRow>(data_, 4);
        second.commands = fuzz::Rows<OTHCommandRow>(data_, 1);
        second.NoAutoSummary = data_.ConsumeBool();
        second.ISISLevel2Only = data_.ConsumeBool();
        // Only the OSPF area is random; the rest of the editor state keeps its defaults.
        RoutingProtocolEditorState state;
        state.OSPFArea = fuzz::Text(data_);
        AppendRouterScriptSecondHalf(lines, second, state);
    }

private:
    // Held by reference, so the provider must outlive this object; the entry point declares it
    // first.
    FuzzedDataProvider& data_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    FuzzedRouter router(data);
    // Require aborts the process on a violation, so reaching the return means that every line
    // passed.
    fuzz::RequireSingleLines(BuildScript(&router));
    return 0;
}
