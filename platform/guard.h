#pragma once
// Every handler of every window is connected through this guard: it runs the handler, catches
// the program's own error types and shows the default error box with their message. The rest
// of the handler is skipped, and the program goes on.
//
//   connect(button, &QPushButton::clicked, this, Guard(this, &Panel::Button_AddClick));

#include <QWidget>
#include <functional>

// Runs work; a NoskaError it raises is shown in the default error box over owner.
void RunGuarded(QWidget* owner, const std::function<void()>& work);

template <typename Obj, typename... Args> auto Guard(Obj* obj, void (Obj::*handler)(Args...)) {
    return [obj, handler](Args... args) { RunGuarded(obj, [&] { (obj->*handler)(args...); }); };
}

// A handler that takes none of the signal's arguments.
template <typename Obj, typename Fn> auto GuardFn(Obj* obj, Fn fn) {
    return [obj, fn]() { RunGuarded(obj, fn); };
}
