#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/Finance.h"

class CLeague;
class CNation;
class CTeam;

// The sponsors that court a club without a main or an arena sponsor. Each
// offer is a contract record's nine fields as a negotiation holds them,
// with how much the sponsor cares about each.

// Amount, target bonus, continental-cup bonus, national-cup bonus, term,
// target, three flags: a contract record's fields in record order.
constexpr size_t kContractFieldCount = 9;
using ContractFields = std::array<int32_t, kContractFieldCount>;

ContractFields FieldsOfContract(const ContractRecord& contract);
// Negative amounts and terms read as 0, flags as set when not 0.
ContractRecord ContractOfFields(const ContractFields& fields);

struct SponsorOffer {
    std::string name;
    int sponsorIndex = -1;  // in the nation's pool; -1 for an arena sponsor
    ContractFields terms{};
    ContractFields interest{};
};

// Two or three sponsors of the nation's pool, each once; fewer when the
// pool runs out of fitting ones. homeAverage is the running average of the
// club's home attendance, which raises the attendance target it is asked.
std::vector<SponsorOffer> MakeMainSponsorOffers(const CTeam& club, const CLeague& league, const CNation& nation,
                                                int32_t homeAverage);
// Two agencies' offers for the arena, titled "1. offer" and "2. offer".
std::vector<SponsorOffer> MakeArenaSponsorOffers(const CTeam& club, const CLeague& league);
