/*
 * Joins digit and SSID with a three-character separator, so "0 - lab" splits back into "0" and
 * "lab".
 */
#include "devices/access_point/ssid_choice.h"

QString SSIDChoice::text() const {
    return radio + QStringLiteral(" - ") + ssid;
}

SSIDChoice SSIDChoice::fromText(const QString& text) {
    return {text.left(1), text.mid(4)};
}
