#pragma once
// What the router's and the switch's interface editors share as texts: the items of their type,
// number and mask combos, the description placeholder, the names their rows are captioned with
// and the cells every interface row carries after its name.

#include <QString>
#include <QStringList>

// The router's types: "Loopback", "Serial", "Ethernet", "FastEthernet".
QStringList RouterInterfaceTypes();
// The number items of a router type; empty for a text that is none of the types.
QStringList RouterInterfaceNumbers(const QString& type);
// The short name of a router row: the lower-cased type's first letter and the number ("s1").
QString RouterInterfaceName(const QString& type, const QString& number);

// The switch's types: "FastEthernet", "VLAN".
QStringList SwitchInterfaceTypes();
// The switch's thirteen port numbers "0/0" to "0/12"; "0/10 " ends with a blank.
QStringList SwitchFastEthernetNumbers();
// The caption of a switch row: "VLAN", one blank and the VLAN number for the type "VLAN",
// otherwise "f" and the port number, each as its control shows it.
QString SwitchInterfaceName(const QString& type, const QString& portNumber,
                            const QString& vlanNumber);

// The mask combos' items "/8" to "/32".
QStringList MaskPrefixItems();

// What a description edit holds while it is empty; it is no description.
QString DescriptionPlaceholder();

// The cells an interface row carries besides its name and, for a router, its clock rate.
struct InterfaceCells {
    QString ip;          // dotted
    QString mask;        // dotted
    QString description; // or ""
    QString noShut;      // "no shut" or ""
};

// The cells from the editor's texts: the description edit's placeholder gives "".
InterfaceCells MakeInterfaceCells(const QString& ip, const QString& mask,
                                  const QString& descriptionText, bool noShut);
