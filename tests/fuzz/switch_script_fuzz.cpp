// The switch's script from arbitrary rows of every list, any hostname and any VTP settings: no
// crash, one line per line.
#include "devices/device_script_source.h"
#include "devices/script_builder.h"
#include "devices/switch/switch_script.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Feeds random rows, hostname and VTP settings to the switch's script through BuildScript, then
// requires single lines, "enable" at the top and the trailer's closing line at the end.
class FuzzedSwitch : public DeviceScriptSource {
public:
    explicit FuzzedSwitch(FuzzedDataProvider& data) : data_(data) {}

    void AppendDeviceScript(QStringList& lines) override {
        SwitchScriptSnapshot snapshot;
        if (data_.ConsumeBool())
            snapshot.hostname = fuzz::Text(data_);
        snapshot.interfaces = fuzz::Rows<SwitchInterfaceRow>(data_, 5);
        snapshot.vlans = fuzz::Rows<VLANRow>(data_, 2);
        snapshot.ports = fuzz::Rows<Port2VLANRow>(data_, 2);
        snapshot.trunks = fuzz::Rows<TrunkRow>(data_, 2);
        // The VTP texts are not limited to what the panel offers: the type may be "Server", an
        // empty text or one with a line break in it.
        snapshot.vtpDomain = fuzz::Text(data_);
        snapshot.vtpPassword = fuzz::Text(data_);
        snapshot.vtpType = fuzz::Text(data_);
        snapshot.commands = fuzz::Rows<OTHCommandRow>(data_, 1);
        AppendSwitchScript(lines, snapshot);
    }

private:
    FuzzedDataProvider& data_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    FuzzedSwitch device(data);
    const QStringList lines = BuildScript(&device);
    fuzz::RequireSingleLines(lines);
    // value(0) gives an empty string for an empty list, so a script without lines fails this check
    // instead of being read out of range.
    fuzz::Require(lines.value(0) == QLatin1String("enable"), "the script opens with enable");
    fuzz::Require(lines.size() >= 5 && lines.last() == QLatin1String(" */"),
                  "the script ends with its trailer");
    return 0;
}
