#pragma once

#include <cstdint>

#include "platform/PlayerMessages.h"

// The box that tells the user at the season end what his club pays in tax.
PlayerMessage TaxPaymentMessage(uint32_t tax);
