/*
 * Moves ports out of a pool combo and back in, with index -1 standing for no choice.
 */
#include "devices/switch/port_combo.h"

#include "devices/switch/port_pool.h"

#include <QComboBox>

void TakeChosenPort(QComboBox* pool) {
    const int chosen = pool->currentIndex();
    if (chosen < 0)
        return;
    pool->removeItem(chosen);
    // Removing the current item makes Qt choose a neighbour, so the choice is cleared afterwards.
    pool->setCurrentIndex(-1);
}

void GiveBackPort(QComboBox* pool, const QString& shortName) {
    const int chosen = pool->currentIndex();
    pool->addItem(GivenBackPortChoice(shortName));
    // An empty combo would choose its first new item by itself.
    pool->setCurrentIndex(chosen);
}

QString ChosenPort(const QComboBox* pool) {
    const QString text = pool->currentIndex() < 0 ? QString() : pool->currentText();
    return text.isEmpty() ? QString() : ShortPortName(text);
}
