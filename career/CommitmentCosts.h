#pragma once

#include <cstdint>

// A commitment's cost for the season, from half its share of the club's
// income: above 400 euros up to the next hundred, above 40 up to the next
// ten, a round amount too; 40 euros and less as it is.
int32_t RoundUpCommitmentCost(int64_t halfShare);
