/*
 * Builds the text and colour shown for a diary day. GetDiaryEntryLabel finds the day's head word
 * through daySlots and checks that its data words fit in the diary. LabelOf then picks a builder
 * by which range of DiaryKind the entry falls in: player talks and visits, work engagements, the
 * manager's own career, commitments, or a training-camp day. Any builder may return empty text,
 * which makes the whole call return false and leave label and colour unchanged.
 */
#include "engine/ScreenWords.h"
#include "world/Diary.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// Skin colours of the entries.
constexpr int kTalksColour = 31;
constexpr int kHospitalColour = 32;
constexpr int kOwnCareerColour = 33;
constexpr int kCheapColour = 36;
constexpr int kAppropriateColour = 35;
constexpr int kExclusiveColour = 34;
constexpr int kTrainingCampColour = kExclusiveColour;

// Article bytes of a club whose name is said with "the".
constexpr int kFirstArticle = 1;
constexpr int kLastArticle = 3;

struct EntryLabel {
    std::string text;  // empty: no label
    int colour = 0;
};

// A talk booked before the squad or the list shrank names nobody.
const CPlayer* PlayerAt(const PlayerList& players, uint32_t index) {
    return index < players.size() ? players[index].get() : nullptr;
}

const CPlayer* OwnPlayer(const CManager& m, int squadIndex) {
    return m.club ? PlayerAt(m.club->squad, static_cast<uint32_t>(squadIndex)) : nullptr;
}

std::string WithArticle(const CTeam& club, const char* article) {
    // Only article bytes 1-3 get the prefix; a club with article 0 is named bare. The caller's
    // article string brings its own spacing.
    const bool said = club.article >= kFirstArticle && club.article <= kLastArticle;
    return (said ? article : "") + club.name;
}

EntryLabel TalkLabel(const CPlayer* player) {
    if (!player)
        return {};
    return {"negotiation " + player->GetDisplayName(true), kTalksColour};
}

// For own-squad kinds, value is the squad index. For talks with another club's player, data
// selects the team and value the player. For free-player talks, data is the index into the
// nation's list.
EntryLabel PlayerEntryLabel(const CManager& m, int kind, int value, uint32_t data) {
    switch (kind) {
    case DiaryKind::kContractExtension: {
        const CPlayer* p = OwnPlayer(m, value);
        if (!p || p->contractYears == 0 || p->HasChangedTeam())
            return {};
        return {"contract extension " + p->GetDisplayName(true), kTalksColour};
    }
    case DiaryKind::kOwnPlayerTalks: return TalkLabel(OwnPlayer(m, value));
    case DiaryKind::kOtherPlayerTalks:
        return TalkLabel(PlayerAt(m.ResolveTeam(data)->squad, static_cast<uint32_t>(value)));
    case DiaryKind::kFreePlayerTalks: return TalkLabel(m.nation ? PlayerAt(m.nation->freePlayers, data) : nullptr);
    case DiaryKind::kHospitalVisit: {
        const CPlayer* p = OwnPlayer(m, value);
        if (!p)
            return {};
        return {"patient attendance " + p->GetDisplayName(false), kHospitalColour};
    }
    default: return {};
    }
}

EntryLabel OwnCareerLabel(const CManager& m, int kind, uint32_t data) {
    // Fewer than two contract years left, i.e. 0 or 1.
    const bool contractEnding = m.contractYears < 2;
    // Job talks are labelled whatever the manager's own contract; a team resolving to g_noClubTeam
    // hides them.
    if (kind == DiaryKind::kJobTalks || kind == DiaryKind::kJobTalksNextSeason) {
        const CTeam* other = m.ResolveTeam(data);
        if (other == &g_noClubTeam)
            return {};
        return {"negotiation with " + WithArticle(*other, " the "), kOwnCareerColour};
    }
    if (!m.club || !contractEnding)
        return {};
    if (kind == DiaryKind::kOwnContractTalks)
        return {"contract negotiations with " + WithArticle(*m.club, " the "), kOwnCareerColour};
    // Once a next contract exists, the extension inquiry is no longer shown.
    if (m.hasNextContract)
        return {};
    return {"Inquiry for extension of your contract " + WithArticle(*m.club, "the "), kOwnCareerColour};
}

int CommitmentColour(uint32_t variant) {
    // Variant 0 is cheap and 2 exclusive; 1 and any other value count as appropriate.
    switch (variant) {
    case 0: return kCheapColour;
    case 2: return kExclusiveColour;
    default: return kAppropriateColour;
    }
}

// The checks rely on DiaryKind's order, each range ending where the next begins, so they must stay
// in ascending order.
EntryLabel LabelOf(const CManager& m, int kind, int value, uint32_t data) {
    if (kind <= DiaryKind::kHospitalVisit)
        return PlayerEntryLabel(m, kind, value, data);
    if (kind <= DiaryKind::kLastWorkEngagement)
        return {g_managerActivityNames[kind - DiaryKind::kFirstWorkEngagement], kTalksColour};
    if (kind <= DiaryKind::kOwnExtensionInquiry)
        return OwnCareerLabel(m, kind, data);
    if (kind <= DiaryKind::kLastCommitment)
        return {g_commitmentNames[kind - DiaryKind::kFirstCommitment], CommitmentColour(data)};
    if (kind == DiaryKind::kTrainingCampDay)
        return {g_commitmentNames[DiaryKind::kTrainingCamp - DiaryKind::kFirstCommitment], kTrainingCampColour};
    return {};
}

}  // namespace

bool CManager::GetDiaryEntryLabel(std::string& label, int dayIndex, Colour& colour,
                                  std::span<const Colour> skinColours) const {
    // The first days of July may count past the diary's slots.
    if (dayIndex < 0 || dayIndex >= kDiaryDays)
        return false;
    const size_t head = daySlots[static_cast<size_t>(dayIndex)];
    // Slot value 0 marks a day without entry; the diary's first word is never a head.
    if (head == 0 || head >= diary.size())
        return false;
    const int dataWords = DiaryDataWordsOf(diary[head]);
    // With head 10, one data word and a diary of size 11, the data word would lie at 11, past the
    // end, so the entry is skipped.
    if (head + static_cast<size_t>(dataWords) >= diary.size())
        return false;
    const uint32_t data = dataWords > 0 ? diary[head + 1] : 0;
    const EntryLabel entry = LabelOf(*this, DiaryKindOf(diary[head]), DiaryValueOf(diary[head]), data);
    if (entry.text.empty())
        return false;
    // Appends, so the caller can prefix the label.
    label += entry.text;
    // entry.colour is 0 or 31-36, so skinColours must hold at least 37 entries.
    colour = skinColours[static_cast<size_t>(entry.colour)];
    return true;
}
