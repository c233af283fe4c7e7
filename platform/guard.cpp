/*
 * Exceptions other than NoskaError pass through to the caller, without a box.
 */
#include "platform/guard.h"

#include "platform/desktop_services.h"
#include "platform/errors.h"

void RunGuarded(QWidget* owner, const std::function<void()>& work) {
    try {
        work();
    } catch (const NoskaError& error) {
        Desktop().ShowError(owner, error.message());
    }
}
