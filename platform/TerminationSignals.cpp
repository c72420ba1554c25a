/*
 * Installs SIGTERM and SIGINT handlers that set a sig_atomic_t flag, or restores the default
 * action. Each object saves the handlers it replaced, and its destructor puts them back.
 */
#include "platform/TerminationSignals.h"

namespace {

volatile std::sig_atomic_t g_terminationRequested = 0;

void NoteRequest(int) { g_terminationRequested = 1; }

// The action's other fields are zeroed and its mask is emptied, so no further signals are blocked
// while the handler runs.
void SetHandler(int signal, void (*handler)(int), struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &previous);
}

}  // namespace

TerminationRequests::TerminationRequests() {
    // The flag is cleared before the handlers go in, so only a signal that arrives during this
    // object's life counts.
    g_terminationRequested = 0;
    SetHandler(SIGTERM, NoteRequest, previousTerm_);
    SetHandler(SIGINT, NoteRequest, previousInt_);
}

TerminationRequests::~TerminationRequests() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
    g_terminationRequested = 0;
}

bool TerminationRequested() { return g_terminationRequested != 0; }

DefaultTerminationSignals::DefaultTerminationSignals() {
    SetHandler(SIGTERM, SIG_DFL, previousTerm_);
    SetHandler(SIGINT, SIG_DFL, previousInt_);
}

DefaultTerminationSignals::~DefaultTerminationSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}
