#pragma once
// The switch's two pools of FastEthernet ports, one for access ports of VLANs and one for
// trunks: combo items "FastEthernet 0/3 = f0/3", whose short port name is all the text after the
// first "=" (" f0/3", leading blank included). Adding a row takes its port out of the pool; a
// deleted row's port comes back as an item built from its short name.

#include <QString>
#include <QStringList>

// The twelve items both pools start with; the tenth, "FastEthernet 0/9 = f0/9 ", ends with a
// blank, so its short port name is " f0/9 ".
QStringList SwitchPortChoices();

// The text after the first "=" of an item; the whole text when it has none.
QString ShortPortName(const QString& item);

// The item a deleted row gives back for its short port name s: "FastEthernet " + s without its
// first two characters + " =" + s. " f0/9 " gives "FastEthernet 0/9  = f0/9 ".
QString GivenBackPortChoice(const QString& shortName);
