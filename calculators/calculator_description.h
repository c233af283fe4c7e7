#pragma once
// What the main window knows of a calculator, and all it knows: its view command (menu item,
// caption and drawn text, key, header, whether the item is offered), how its panel is made and
// what it does with the Enter key. The calculators are listed once (calculators/calculator_list);
// the main window builds the calculator menu, the keys and the view panels by iterating them.

#include <QString>
#include <functional>

class QWidget;

struct CalculatorDescription {
    // The menu item's name ("N2101021"), its caption and the text its drawing shows.
    QString itemName;
    QString caption;
    QString drawnText;
    // The item carries the menu picture beside its caption.
    bool itemPicture = false;
    // The item is shown and enabled; a hidden item is disabled too, so only code runs it.
    bool visible = true;
    // Ctrl and this main-row key run the command; 0 for none.
    int key = 0;
    // The header the command shows.
    QString header;
    // Makes the panel, a child of the main window in the view area, in its start state.
    std::function<QWidget*()> makePanel;
    // Enter pressed in the main window while the panel is made; empty for a calculator that
    // takes no such key.
    std::function<void(QWidget* panel)> enterKey;
    // Null until made (the calculators make their panels when one is first shown).
    QWidget* panel = nullptr;
};
