/*
 * Turns the texts shown by the access-list controls into list rows, and works out which controls
 * apply. The functions keep no state and touch no widget: the caller passes in texts or checked
 * rows and places the results itself. The first four characters of the list type decide both
 * whether an entry carries the extended fields and whether their controls are shown.
 */
#include "devices/router/access_lists.h"

#include "platform/combo_item_value.h"

#include <algorithm>

namespace {

QString AddressChoice(const QString& choice, const QString& ip, const QString& sm) {
    const QString value = choice.toLower();
    return value == QLatin1String("any") ? value : ip + QLatin1Char(' ') + sm;
}

bool IsStandardType(const QString& typeItem) {
    return typeItem.left(4) == QLatin1String("SACL");
}

} // namespace

ACLEntryRow MakeACLEntry(const ACLEntryControls& controls) {
    ACLEntryRow row;
    row.type = controls.typeItem.left(4);
    row.number = controls.number;
    row.access = controls.access;
    row.source = AddressChoice(controls.source, controls.sourceIP, controls.sourceSM);
    if (!IsStandardType(controls.typeItem)) {
        row.protocol = controls.protocol;
        // "eq" and "80" give "eq 80"; the space stays even when the port is empty.
        row.portApp = controls.op + QLatin1Char(' ') + controls.port;
        row.dest = AddressChoice(controls.dest, controls.destIP, controls.destSM);
    }
    return row;
}

AccessGroupRow MakeAccessGroup(const QString& interfaceItem, const QString& selectACLItem,
                               const QString& aclNumberText, const QString& directionItem) {
    return {ComboItemValue(interfaceItem),
            selectACLItem.isEmpty() ? aclNumberText : ComboItemValue(selectACLItem),
            ComboItemValue(directionItem)};
}

QStringList CheckedACLNumbers(const QVector<Checked<ACLEntryRow>>& entries) {
    QStringList items;
    for (const auto& entry : entries) {
        if (entry.checked)
            items.append(QLatin1Char(' ') + entry.row.number);
    }
    return items;
}

int CountCheckedInterfaces(const QVector<Checked<QStringList>>& interfaces) {
    return int(std::count_if(interfaces.begin(), interfaces.end(),
                             [](const Checked<QStringList>& row) { return row.checked; }));
}

QStringList CheckedInterfaceNames(const QVector<Checked<QStringList>>& interfaces) {
    QStringList names;
    for (const auto& row : interfaces) {
        // A row without cells yields an empty caption here instead of failing.
        if (row.checked)
            names.append(QLatin1Char(' ') + row.row.value(0));
    }
    return names;
}

ACLControlStates ACLControlStatesFor(const QString& typeItem, const QString& sourceItem,
                                     const QString& destItem) {
    ACLControlStates states;
    // The empty type is tested separately, since it is not "SACL" and would otherwise count as
    // extended.
    states.extendedShown = !typeItem.isEmpty() && !IsStandardType(typeItem);
    states.sourceEnabled = sourceItem == QLatin1String("IP");
    states.destEnabled = states.extendedShown && destItem == QLatin1String("IP");
    return states;
}
