#pragma once
// The two port pools as their combos hold them (devices/switch/port_pool.h): taking the chosen
// port out, and taking a deleted row's port back at the end. A combo given an item while it
// shows no choice keeps showing none.

#include <QString>

class QComboBox;

// Removes the chosen item; the combo then shows no choice. Nothing happens while none is chosen.
void TakeChosenPort(QComboBox* pool);
// Appends the item given back for shortName; the choice stays as it was.
void GiveBackPort(QComboBox* pool, const QString& shortName);
// The short port name of the chosen item, "" while none is chosen.
QString ChosenPort(const QComboBox* pool);
