/*
 * Builds one player message with the item as its title and a fixed not-available text.
 */
#include "platform/NotAvailable.h"

#include "platform/PlayerMessages.h"

namespace {

constexpr int kNoticeIcon = 0;

}  // namespace

void TellNotAvailable(const std::string& item) {
    TellPlayer({item, "This part of the game is not available in this version.", MSG_BLUE | MSG_OK | MSG_MESSAGE,
                kNoticeIcon});
}
