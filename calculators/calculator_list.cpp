/*
 * Describes each calculator as data plus functions, so that a panel is built only when its
 * makePanel runs. The functions keep the window pointer and, where needed, references to the
 * shared prefix length and the save sequence. The order of the push_back calls is the order the
 * caller sees.
 */
#include "calculators/calculator_list.h"

#include "calculators/and_panel.h"
#include "calculators/calc_bin2dec_panel.h"
#include "calculators/subneting_panel.h"
#include "calculators/vlsm_panel.h"
#include "platform/save_sequence.h"
#include "platform/view_panel.h"

// The stored functions outlive this call, so window, prefixLength and saving must live as long as
// the returned descriptions and the panels made from them.
std::vector<CalculatorDescription> MakeCalculators(QWidget* window, PrefixLength& prefixLength,
                                                   SaveSequence& saving) {
    std::vector<CalculatorDescription> calculators;

    CalculatorDescription bin2dec;
    bin2dec.itemName = QStringLiteral("N2101021");
    bin2dec.caption = QStringLiteral("2 -> 10 | 10 -> 2               ");
    // The key in brackets is only drawn text; the binding comes from the key field, so change both
    // together.
    bin2dec.drawnText = QStringLiteral("2 -> 10 | 10 -> 2        [Ctrl+1]");
    bin2dec.itemPicture = true;
    bin2dec.key = Qt::Key_1;
    bin2dec.header = QStringLiteral("Binary 2 Decimal | Decimal 2 Binary");
    bin2dec.makePanel = [window] {
        return PlaceViewPanel(new CalcBin2DecPanel(window), "Panel_Calc_Bin2Dec");
    };
    // Enter in the first binary octet writes its value into the first decimal octet.
    bin2dec.enterKey = [](QWidget* panel) {
        // The cast is unchecked: it holds because this entry's makePanel makes a CalcBin2DecPanel,
        // and it needs a panel that has been made.
        static_cast<CalcBin2DecPanel*>(panel)->EnterKeyDown();
    };
    calculators.push_back(std::move(bin2dec));

    // enterKey stays empty here and in the entries below. Calling an empty std::function throws,
    // so a caller has to test it first.
    CalculatorDescription andIP;
    andIP.itemName = QStringLiteral("ANDIPSM1");
    andIP.caption = QStringLiteral("AND(IP, SM)");
    andIP.drawnText = QStringLiteral("AND(IP, SM)               [Ctrl+2]");
    andIP.key = Qt::Key_2;
    andIP.header = QStringLiteral("AND(IP, Subnet Mask) = Network IP address");
    andIP.makePanel = [window] { return PlaceViewPanel(new AndPanel(window), "Panel_AND"); };
    calculators.push_back(std::move(andIP));

    CalculatorDescription subnetting;
    subnetting.itemName = QStringLiteral("SUBNETting1");
    subnetting.caption = QStringLiteral("SUBNETting");
    subnetting.drawnText = QStringLiteral("SUBNETting                 [Ctrl+3]");
    subnetting.key = Qt::Key_3;
    subnetting.header = QStringLiteral("SUBNETting");
    subnetting.makePanel = [window, &prefixLength, &saving] {
        // PlaceViewPanel hands back the panel under its own type, which lets SaveReport be set and
        // the class handler be called before the panel is returned as a QWidget.
        auto* panel = PlaceViewPanel(new SubnetingPanel(prefixLength, window), "Panel_Subneting");
        // The report goes through the same save as a script.
        panel->SaveReport = [window, &saving](const QString& title, const QString& fileName,
                                              const QByteArray& bytes) {
            // This inner function refers to the caller's save sequence itself, not to a copy, and
            // runs long after makePanel has returned.
            saving.SaveBytes(window, title, fileName, bytes);
        };
        // Its start state: class A, "/8".
        panel->CB_ClassChange();
        return panel;
    };
    calculators.push_back(std::move(subnetting));

    // The fixed-prefix panel: its item is hidden and disabled, and the Ctrl+4 its drawing shows
    // is bound to nothing, so only code shows it.
    CalculatorDescription vlsm;
    vlsm.itemName = QStringLiteral("VLSM1");
    vlsm.caption = QStringLiteral("VLSM");
    vlsm.drawnText = QStringLiteral("VLSM                           [Ctrl+4]");
    // The key field also keeps its default of 0, which means no shortcut.
    vlsm.visible = false;
    vlsm.header = QStringLiteral("Virtual Length Subnet Mask");
    vlsm.makePanel = [window, &prefixLength] {
        return PlaceViewPanel(new VLSMPanel(prefixLength, window), "Panel_VLSM");
    };
    calculators.push_back(std::move(vlsm));

    return calculators;
}
