#pragma once
// SIGTERM and SIGHUP (a session logging out, a system shutting down) turned into a Qt signal, so
// that the program closes as a close request does and writes its register instead of dying on
// the spot. The handler only writes one byte into a pipe (async-signal-safe); a socket notifier
// on the pipe's other end raises Received in the event loop. One instance at a time; it puts the
// default handlers back when it goes.

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    // SIGTERM or SIGHUP arrived (several at once arrive as one).
    void Received();

private:
    void Drain();
    QSocketNotifier* notifier_ = nullptr;
};
