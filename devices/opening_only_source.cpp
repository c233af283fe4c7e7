/*
 * Asks for the hostname at each build, so the opening carries its current state.
 */
#include "devices/opening_only_source.h"

#include "devices/hostname_controls.h"
#include "devices/script_lines.h"

void OpeningOnlySource::AppendDeviceScript(QStringList& lines) {
    AppendOpening(lines, hostname_->Hostname());
}
