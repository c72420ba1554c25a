#pragma once

#include <cstdint>

// One diary entry as CManager::HoldAppointment holds it on its day.
struct HeldAppointment {
    int day = 0;
    int kind = 0;
    int value = 0;
    uint32_t data = 0;  // the first data word, 0 without one
};

// The appointments about his own job (ManagerJobTalks.cpp): the talks
// about his contract that he or his club asked for, and job talks with
// another club, for now or for next season.
void HoldOwnContractTalks(const HeldAppointment& a);
void HoldJobTalks(const HeldAppointment& a);
