// The access point's script from arbitrary rows of every list and any hostname: no crash, one
// line per line, and each authentication row's line as AuthenticationLine gives it.
#include "devices/access_point/ap_script.h"
#include "devices/device_script_source.h"
#include "devices/script_builder.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Feeds random rows to the access point's script and aborts on a broken rule. The entry point
// hands this source to BuildScript, which gets the section through AppendDeviceScript; the
// finished lines are then checked for line breaks, opening and trailer.
class FuzzedAccessPoint : public DeviceScriptSource {
public:
    explicit FuzzedAccessPoint(FuzzedDataProvider& data) : data_(data) {}

    void AppendDeviceScript(QStringList& lines) override {
        APScriptSnapshot snapshot;
        // Without a draw of true the hostname keeps its default state, so scripts with no hostname
        // given are covered too.
        if (data_.ConsumeBool())
            snapshot.hostname = fuzz::Text(data_);
        snapshot.interfaces = fuzz::Rows<APInterfaceRow>(data_, 6);
        snapshot.ssids = fuzz::Rows<SSIDRow>(data_, 3);
        snapshot.ssidVLANs = fuzz::Rows<SSIDVLANRow>(data_, 3);
        snapshot.authentications = fuzz::Rows<APAuthenticationRow>(data_, 5);
        snapshot.broadcastKeys = fuzz::Rows<BroadcastKeyRow>(data_, 3);
        snapshot.encryptionKeys = fuzz::Rows<EncryptionKeyRow>(data_, 6);
        snapshot.commands = fuzz::Rows<OTHCommandRow>(data_, 1);
        // Unchecked rows are tested as well, since the rule concerns the row's mode alone. Mode
        // "open" must give a line starting with nine blanks and "authentication open"; mode "left"
        // must give no line.
        for (const auto& [row, checked] : snapshot.authentications) {
            const auto line = AuthenticationLine(row);
            const bool known = row.mode == QLatin1String("open") ||
                               row.mode == QLatin1String("shared") ||
                               row.mode == QLatin1String("network-eap");
            fuzz::Require(line.has_value() == known, "an authentication line for each known mode");
            if (line)
                fuzz::Require(
                    line->startsWith(QStringLiteral("         authentication ") + row.mode),
                    "the authentication line names its mode");
        }
        AppendAPScript(lines, snapshot);
    }

private:
    // Draws use up the bytes, so a second AppendDeviceScript call would build different rows.
    FuzzedDataProvider& data_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    FuzzedAccessPoint accessPoint(data);
    const QStringList lines = BuildScript(&accessPoint);
    fuzz::RequireSingleLines(lines);
    fuzz::Require(lines.value(0) == QLatin1String("enable"), "the script opens with enable");
    // The size is tested first because last() must not be called on an empty list.
    fuzz::Require(lines.size() >= 5 && lines.last() == QLatin1String(" */"),
                  "the script ends with its trailer");
    return 0;
}
