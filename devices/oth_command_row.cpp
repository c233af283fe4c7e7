/*
 * Wraps the command in a one-cell row; an empty list gives an empty command.
 */
#include "devices/oth_command_row.h"

QStringList OTHCommandRow::cells() const {
    return {command};
}

OTHCommandRow OTHCommandRow::fromCells(const QStringList& cells) {
    return {cells.value(0)};
}
