/*
 * Builds the panel that ANDs a host's IP with its subnet mask into a read-only network address,
 * and shows all three as lines of bits. A text change in an IP or mask edit leads to one shared
 * step for that octet's position, which refills the network octet, renews the stored bit texts and
 * redraws the three lines. The bit texts stay in the panel between changes, so a line can be
 * rebuilt when only one of its octets has changed. The constructor makes each row's edits before
 * using the row as a group, and connects the signals last.
 */
#include "calculators/and_panel.h"

#include "calculators/calculator_controls.h"
#include "calculators/octet_calculations.h"
#include "platform/guard.h"
#include "platform/labeled_edit.h"
#include "platform/validating_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace calc;

namespace {

// The short caption is explained by a tooltip, so the label column can stay narrow.
QLabel* HintedLabel(const QString& caption, const QString& hint, const char* name, int top,
                    QWidget* parent) {
    QLabel* label = RowLabel(caption, name, top, parent);
    label->setToolTip(hint);
    return label;
}

// The bit lines' 78 characters in the program's font, with the edit's frame and margins: a
// little wider than the octet row.
constexpr int kBitLineWidth = 405;

// A bit line shown from its beginning, should it ever be wider than its edit.
void ShowBitLine(LabeledEdit* line, const QString& bits) {
    line->setText(bits);
    // A line edit scrolls to keep its cursor in view, and a new text leaves the cursor at the end;
    // position 0 brings the first bits back into view.
    line->Edit()->setCursorPosition(0);
}

} // namespace

AndPanel::AndPanel(QWidget* parent) : QWidget(parent) {
    Label_IP =
        HintedLabel(QStringLiteral("IP:"), QStringLiteral("IP of a host"), "Label_IP", 24, this);
    VE_IP_1st_Byte = DecimalOctetEdit(OctetName(QStringLiteral("IP"), 0), this);
    VE_IP_2nd_Byte = DecimalOctetEdit(OctetName(QStringLiteral("IP"), 1), this);
    VE_IP_3rd_Byte = DecimalOctetEdit(OctetName(QStringLiteral("IP"), 2), this);
    VE_IP_4th_Byte = DecimalOctetEdit(OctetName(QStringLiteral("IP"), 3), this);
    // IPEdits hands over the member pointers as they are now, so all four edits have to be made
    // before this call. The same holds for the other two rows.
    PlaceRow(IPEdits(), 24);
    Button_Clear_IP = ClearButton("Button_Clear_IP", QStringLiteral("Clear IP address"), 24, this);
    Label_SM = HintedLabel(QStringLiteral("SM:"), QStringLiteral("Subnet Mask of that host"),
                           "Label_SM", 56, this);
    VE_SM_1st_Byte = DecimalOctetEdit(OctetName(QStringLiteral("SM"), 0), this);
    VE_SM_2nd_Byte = DecimalOctetEdit(OctetName(QStringLiteral("SM"), 1), this);
    VE_SM_3rd_Byte = DecimalOctetEdit(OctetName(QStringLiteral("SM"), 2), this);
    VE_SM_4th_Byte = DecimalOctetEdit(OctetName(QStringLiteral("SM"), 3), this);
    PlaceRow(SMEdits(), 56);
    Button_Clear_SM = ClearButton("Button_Clear_SM", QStringLiteral("Clear Subnet Mask"), 56, this);
    Label_NetIP = HintedLabel(QStringLiteral("Net IP:"),
                              QStringLiteral("Network IP that the host belongs to."), "Label_NetIP",
                              88, this);
    VE_NetIP_1st_Byte = DecimalOctetEdit(OctetName(QStringLiteral("NetIP"), 0), this);
    VE_NetIP_2nd_Byte = DecimalOctetEdit(OctetName(QStringLiteral("NetIP"), 1), this);
    VE_NetIP_3rd_Byte = DecimalOctetEdit(OctetName(QStringLiteral("NetIP"), 2), this);
    VE_NetIP_4th_Byte = DecimalOctetEdit(OctetName(QStringLiteral("NetIP"), 3), this);
    // Read-only stops typing but not setText, which is how AndOctet puts the result here.
    for (ValidatingEdit* edit : NetIPEdits())
        edit->setReadOnly(true);
    PlaceRow(NetIPEdits(), 88);
    // The bit lines stand in the order of the octet rows above them: IP, mask, network.
    LE_IP_Binary = JoinedLine("LE_IP_Binary", 140, this, kBitLineWidth);
    LE_SM_Binary = JoinedLine("LE_SM_Binary", 168, this, kBitLineWidth);
    LE_NetIP_Binary = JoinedLine("LE_NetIP_Binary", 196, this, kBitLineWidth);

    using P = AndPanel;
    // textChanged also reports texts set by code, not only typed ones, so the calculation follows
    // either. The network edits are left unconnected: writing a result into them starts no further
    // round.
    connect(VE_IP_1st_Byte, &QLineEdit::textChanged, this, Guard(this, &P::VE_IP_1st_ByteChange));
    connect(VE_IP_2nd_Byte, &QLineEdit::textChanged, this, Guard(this, &P::VE_IP_2nd_ByteChange));
    connect(VE_IP_3rd_Byte, &QLineEdit::textChanged, this, Guard(this, &P::VE_IP_3rd_ByteChange));
    connect(VE_IP_4th_Byte, &QLineEdit::textChanged, this, Guard(this, &P::VE_IP_4th_ByteChange));
    connect(VE_SM_1st_Byte, &QLineEdit::textChanged, this, Guard(this, &P::VE_SM_1st_ByteChange));
    connect(VE_SM_2nd_Byte, &QLineEdit::textChanged, this, Guard(this, &P::VE_SM_2nd_ByteChange));
    connect(VE_SM_3rd_Byte, &QLineEdit::textChanged, this, Guard(this, &P::VE_SM_3rd_ByteChange));
    connect(VE_SM_4th_Byte, &QLineEdit::textChanged, this, Guard(this, &P::VE_SM_4th_ByteChange));
    connect(VE_IP_1st_Byte, &ValidatingEdit::KeyDown, this, Guard(this, &P::VE_IP_1st_ByteKeyDown));
    connect(Button_Clear_IP, &QPushButton::clicked, this, Guard(this, &P::Button_Clear_IPClick));
    connect(Button_Clear_SM, &QPushButton::clicked, this, Guard(this, &P::Button_Clear_SMClick));
}

// The place in the array is the octet's position, which AndOctet uses as its index. A changed
// order would also change where PlaceRow puts the edits.
std::array<ValidatingEdit*, 4> AndPanel::IPEdits() const {
    return {VE_IP_1st_Byte, VE_IP_2nd_Byte, VE_IP_3rd_Byte, VE_IP_4th_Byte};
}

std::array<ValidatingEdit*, 4> AndPanel::SMEdits() const {
    return {VE_SM_1st_Byte, VE_SM_2nd_Byte, VE_SM_3rd_Byte, VE_SM_4th_Byte};
}

// Keeps the same order as the IP and mask rows, so that one index picks the matching octet in all
// three.
std::array<ValidatingEdit*, 4> AndPanel::NetIPEdits() const {
    return {VE_NetIP_1st_Byte, VE_NetIP_2nd_Byte, VE_NetIP_3rd_Byte, VE_NetIP_4th_Byte};
}

// The network octet needs both inputs; each bit text follows its own edit, and an empty edit
// leaves its bit text as it was.
void AndPanel::AndOctet(int octet) {
    const size_t k = size_t(octet);
    // Pointers to the members let the octet number choose which stored text is rewritten; the
    // texts of the other octets keep their values.
    QString* ipBits[4] = {&IPBits1, &IPBits2, &IPBits3, &IPBits4};
    QString* smBits[4] = {&SMBits1, &SMBits2, &SMBits3, &SMBits4};
    QString* netBits[4] = {&NetIPBits1, &NetIPBits2, &NetIPBits3, &NetIPBits4};
    const QString ip = IPEdits()[k]->text();
    const QString mask = SMEdits()[k]->text();
    // Has to run before the network bits are formed, because those are read back from this edit.
    // With one input missing the edit is not written, so its last result stays shown and its bits
    // still match it.
    if (!ip.isEmpty() && !mask.isEmpty())
        NetIPEdits()[k]->setText(AndOctetTexts(ip, mask));
    // Tested apart from the mask, so the bits of an IP octet appear while its mask octet is still
    // empty.
    if (!ip.isEmpty())
        *ipBits[k] = DecimalTextToBinary(ip);
    if (!mask.isEmpty())
        *smBits[k] = DecimalTextToBinary(mask);
    *netBits[k] = DecimalTextToBinary(NetIPEdits()[k]->text());
    // Each line is put together from all four stored texts, so the whole line is set again even
    // though one octet changed.
    ShowIPBinary(IPBits1, IPBits2, IPBits3, IPBits4);
    ShowSMBinary(SMBits1, SMBits2, SMBits3, SMBits4);
    ShowNetIPBinary(NetIPBits1, NetIPBits2, NetIPBits3, NetIPBits4);
}

// The signal carries the new text but not which edit sent it, so each position has a handler of
// its own that supplies the index.
void AndPanel::VE_IP_1st_ByteChange() {
    AndOctet(0);
}

void AndPanel::VE_IP_2nd_ByteChange() {
    AndOctet(1);
}

void AndPanel::VE_IP_3rd_ByteChange() {
    AndOctet(2);
}

void AndPanel::VE_IP_4th_ByteChange() {
    AndOctet(3);
}

// A mask octet needs the same work as the IP octet at its position: AndOctet reads both edits
// itself, whichever of them changed. The other three mask handlers forward in the same way.
void AndPanel::VE_SM_1st_ByteChange() {
    VE_IP_1st_ByteChange();
}

void AndPanel::VE_SM_2nd_ByteChange() {
    VE_IP_2nd_ByteChange();
}

void AndPanel::VE_SM_3rd_ByteChange() {
    VE_IP_3rd_ByteChange();
}

void AndPanel::VE_SM_4th_ByteChange() {
    VE_IP_4th_ByteChange();
}

void AndPanel::VE_IP_1st_ByteKeyDown() {}

// The mask row is left alone, so another host can be entered under the same mask. An edit that
// becomes empty reports it through textChanged, and AndOctet then keeps that octet's last bits and
// network value.
void AndPanel::Button_Clear_IPClick() {
    ClearRow(IPEdits());
}

// The IP row keeps its texts, so each mask octet that becomes empty only has its IP and network
// bits formed again, with the same result.
void AndPanel::Button_Clear_SMClick() {
    ClearRow(SMEdits());
}

// Expects the bit texts in octet order, the first octet first. An octet not yet entered comes in
// as whatever its stored text holds, empty at the start.
void AndPanel::ShowIPBinary(const QString& t1, const QString& t2, const QString& t3,
                            const QString& t4) {
    ShowBitLine(LE_IP_Binary, BitLine(t1, t2, t3, t4));
}

void AndPanel::ShowSMBinary(const QString& t1, const QString& t2, const QString& t3,
                            const QString& t4) {
    ShowBitLine(LE_SM_Binary, BitLine(t1, t2, t3, t4));
}

// The texts come from the network edits rather than from the IP and mask bits, so this line agrees
// with the network row even while an input is empty.
void AndPanel::ShowNetIPBinary(const QString& t1, const QString& t2, const QString& t3,
                               const QString& t4) {
    ShowBitLine(LE_NetIP_Binary, BitLine(t1, t2, t3, t4));
}
