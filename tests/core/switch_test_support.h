#pragma once
// The switch's worked example, shared by the logic tests and the window tests: the sample row
// f0/5 checked, VLAN 10 "sales" with port f0/2, the VTP domain lab with an empty password as a
// server and a Dot1Q trunk on f0/3, no hostname and no commands.

#include <QStringList>

namespace switch_test {

// The opening every switch script without a hostname starts with.
inline QStringList OpeningLines() {
    return {"enable",
            "configure terminal",
            " ",
            "   no ip domain-lookup",
            "   line con 0",
            "      exec-timeout 0 0",
            "      logg syn",
            "   exit"};
}

inline QStringList WorkedExampleLines() {
    return OpeningLines() + QStringList{" ",
                                        "   #     Interface F0/5",
                                        "   interface f0/5",
                                        "      ip address 2.2.2.2 255.255.255.0",
                                        "   exit",
                                        "exit",
                                        " ",
                                        "vlan database",
                                        "   vlan 10 name sales",
                                        "exit",
                                        " ",
                                        "configure terminal",
                                        " ",
                                        "   #     Interface  F0/2",
                                        "   interface  f0/2",
                                        "      switchport access vlan 10",
                                        "   exit",
                                        "exit",
                                        " ",
                                        "#     VTP Domain",
                                        "vlan database",
                                        "   vtp server",
                                        "   vtp domain lab",
                                        "   vtp password ",
                                        "exit",
                                        " ",
                                        "configure terminal",
                                        " ",
                                        "   #     Interface  F0/3",
                                        "   interface  f0/3",
                                        "      switchport trunk encapsulation Dot1Q",
                                        "      switchport mode trunk",
                                        "   exit",
                                        "exit",
                                        "exit",
                                        " "};
}

// What the section writes with nothing checked, every list empty and no VTP domain.
inline QStringList BareLines() {
    return OpeningLines() + QStringList{"exit", "exit", " "};
}

// What the section writes when its lists hold rows but none is checked: their frames only.
inline QStringList FramesOnlyLines() {
    return OpeningLines() + QStringList{"exit",
                                        " ",
                                        "vlan database",
                                        "exit",
                                        " ",
                                        "configure terminal",
                                        " ",
                                        "exit",
                                        " ",
                                        "configure terminal",
                                        " ",
                                        "exit",
                                        "exit",
                                        " "};
}

} // namespace switch_test
