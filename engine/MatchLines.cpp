/*
 * Naming, colour and card rules for the live match's report lines. CardKind tests marks in a fixed
 * order: a running four-minute penalty, then exclusion, then red (split by its reason), then
 * second suspension, then first suspension, else yellow. ShortCardWords reads a table laid out in
 * CardLineKind order, so that table and the enum must change together.
 */
#include "engine/MatchLines.h"

#include "engine/MatchReport.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// By CardLineKind.
constexpr const char* kShortCardWords[] = {
    " : Exclusion",       " : Red card",         " : 2. Suspension", " : 1. Suspension",
    " : yellow card",     " : 4-Min-Suspension", " : Red card",      " : Red card",
};

}  // namespace

std::string PlayerNameInLine(const CPlayer& p, MatchLineKind kind) {
    const bool byNickname = kind == MatchLineKind::kCommentary || kind == MatchLineKind::kCard;
    return byNickname && p.HasNickname() ? p.nickname : p.GetDisplayName(false);
}

Colour MatchLineColour(const CTeam& team) {
    return IsUserTeam(&team) ? g_matchLineColourUser : g_matchLineColourOther;
}

CardLineKind CardKind(uint16_t matchMarks, bool fourMinutePenalty) {
    using namespace MatchMarks;
    if (fourMinutePenalty)
        return kCardFourMinutes;
    if (matchMarks & kExclusion)
        return kCardExclusion;
    if (matchMarks & kRed) {
        switch (matchMarks & kRedReasonMask) {
        case kViolentFoul: return kCardRedForFoul;
        case kInsult: return kCardRedForInsult;
        // A red mark carrying neither reason is taken as the red that follows a second suspension,
        // for example kRed with zero reason bits gives kCardThirdSuspension.
        default: return kCardThirdSuspension;
        }
    }
    if (matchMarks & kSecondSuspension)
        return kCardSecondSuspension;
    if (matchMarks & kFirstSuspension)
        return kCardFirstSuspension;
    return kCardYellow;
}

// kind indexes the table directly, so it must be one of the eight CardLineKind values.
const char* ShortCardWords(CardLineKind kind) { return kShortCardWords[kind]; }
