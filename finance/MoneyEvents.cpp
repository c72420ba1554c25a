/*
 * Holds the current money-event listener; each scope installs its own and restores the previous
 * one when destroyed, so scopes nest.
 */
#include "finance/MoneyEvents.h"

namespace {

MoneyEventListener* g_moneyEventsListener = nullptr;

}  // namespace

MoneyEventScope::MoneyEventScope(MoneyEventListener& listener) : previous_(g_moneyEventsListener) {
    g_moneyEventsListener = &listener;
}

MoneyEventScope::~MoneyEventScope() { g_moneyEventsListener = previous_; }

MoneyEventListener* GetMoneyEventListener() { return g_moneyEventsListener; }
