#pragma once
// An item of the "Interface - SSID" combos: the radio digit, " - ", then the SSID. It is read
// back by position, so an SSID that itself holds " - " comes back whole.

#include <QString>

struct SSIDChoice {
    QString radio;
    QString ssid;

    QString text() const;
    // The first character is the radio digit, everything from the fifth on the SSID; an empty
    // text gives an empty digit and an empty SSID.
    static SSIDChoice fromText(const QString& text);
};
