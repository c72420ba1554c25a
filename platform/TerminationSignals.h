#pragma once

#include <csignal>

// While it lives, a termination signal (SIGTERM, SIGINT) only asks the
// program to end: the handler notes the request, which is all a handler
// may safely do, and the window system's loops - the main one and every
// dialog's - read the note and quit as the program's own quit does. The
// note stays until this object goes, so a box opened after it ends at once.
class TerminationRequests {
public:
    TerminationRequests();
    ~TerminationRequests();
    TerminationRequests(const TerminationRequests&) = delete;
    TerminationRequests& operator=(const TerminationRequests&) = delete;

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

// Whether a termination signal asked the program to end while a
// TerminationRequests lived.
bool TerminationRequested();

// While it lives, a termination signal ends the program at once. A blocking
// system box stops the loops that would read a request, so without this
// the signal would wait unseen until the box is closed.
class DefaultTerminationSignals {
public:
    DefaultTerminationSignals();
    ~DefaultTerminationSignals();
    DefaultTerminationSignals(const DefaultTerminationSignals&) = delete;
    DefaultTerminationSignals& operator=(const DefaultTerminationSignals&) = delete;

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};
