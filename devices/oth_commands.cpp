/*
 * Returns the command menus as fixed lists, built anew on each call. The panel loads a list into
 * its combo and copies the shown text into a row, so these strings are data and not just captions:
 * a change in spelling or spacing changes the rows added from then on. The first item of a list is
 * the one its combo shows until another is chosen.
 */
#include "devices/oth_commands.h"

// Besides the show commands this list holds one that writes: the copy command saves the running
// configuration as the startup configuration.
QStringList RouterOTHCommandItems() {
    return {
        QStringLiteral("show ip interface brief"),
        QStringLiteral("show ip route                       #     Routing Table"),
        QStringLiteral("show running-config"),
        QStringLiteral("copy running-config startup-config"),
        QStringLiteral("show ip ospf neighbor          #     OSPF neighbor"),
        QStringLiteral("show ip ospf database         #     OSPF database"),
        QStringLiteral("show ip eigrp neighbor         #     EIGRP neighbor"),
        QStringLiteral("show ip eigrp topology         #     EIGRP topology"),
    };
}

// In these items the text before "#" is the command, and the rest is a note for the reader.
QStringList SwitchOTHCommandItems() {
    return {
        QStringLiteral("show ip interface brief             #     Interfaces"),
        QStringLiteral("show vlan                               #     Dislpay VLANs"),
        QStringLiteral("show vtp status                      #     VTP Status"),
        QStringLiteral("show vtp counters                  #     VTP Counters"),
        QStringLiteral("show interface status              #     Interface Status"),
        QStringLiteral("show span                              #     Verify Spanning-Tree"),
    };
}

// The two items written as a pair of adjacent literals are one string each, because the compiler
// joins them; a comma between the halves would split the item in two. The clear command is the one
// entry here that is not a show command.
QStringList APOTHCommandItems() {
    return {
        QStringLiteral("show interfaces dot11radio"),
        QStringLiteral("show interfaces dot11radio 0"),
        QStringLiteral("show interfaces dot11radio 1"),
        QStringLiteral("show controllers dot11radio 0"),
        QStringLiteral("show controllers dot11radio 1"),
        QStringLiteral("show dot11 associations"),
        QStringLiteral("show dot11 associations client"),
        QStringLiteral("show dot11 associations statistics"),
        QStringLiteral("clear ip proxy-mobile subnet-map"),
        QStringLiteral("show ip proxy-mobile subnet-map"),
        QStringLiteral("show ip proxy-mobile                       "
                       "# display info about proxy Mobile IP."),
        QStringLiteral("show ip proxy-mobile detail              "
                       "# display proxy Mobile IP details."),
        QStringLiteral("show led flash"),
    };
}
