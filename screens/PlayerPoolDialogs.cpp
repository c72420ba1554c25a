#include "screens/PlayerPoolDialogs.h"

#include "platform/NotAvailable.h"

// Neither the transfer list nor the meeting days are in this version yet.

void OpenTransferList(CTeam&) { TellNotAvailable("transfer list"); }

void ArrangeContractTalk(CPlayer&, int) { TellNotAvailable("contract extension"); }
