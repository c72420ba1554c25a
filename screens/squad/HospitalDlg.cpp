#include "screens/squad/HospitalDlg.h"

#include <algorithm>

#include "platform/Text.h"
#include "screens/shell/MeetingDateDlg.h"
#include "squad/SquadVocabulary.h"
#include "ui/DialogUnits.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// The days from today on which a booked visit forbids another.
constexpr int kVisitRuleDays = 5;

}  // namespace

bool CHospitalDlg::Open(CTeam& club) {
    club_ = &club;
    selectedLine_ = -1;
    topIndex_ = 0;
    UpdateVisitAllowed();
    return CurrentModalRunner().Run(*this);
}

int CHospitalDlg::PatientCount() const { return club_ ? static_cast<int>(club_->injuries.size()) : 0; }

const CPlayer* CHospitalDlg::Patient(int patient) const {
    if (patient < 0 || patient >= PatientCount())
        return nullptr;
    const size_t index = club_->injuries[static_cast<size_t>(patient)] & CTeam::kInjurySquadIndexMask;
    return index < club_->squad.size() ? club_->squad[index].get() : nullptr;
}

CHospitalDlg::PatientColumns CHospitalDlg::PatientTexts(int patient) const {
    const CPlayer* player = Patient(patient);
    if (!player)
        return {};
    // The patient entries come from the save unchecked: a kind past the
    // table, as a damaged file may hold, names no injury.
    const int kind = club_->injuries[static_cast<size_t>(patient)] >> CTeam::kInjuryKindShift;
    return {player->GetDisplayName(false), kind < kInjuryKindCount ? g_injuryNames[kind] : "",
            Format("%d", player->status >> CPlayer::kDaysOutShift)};
}

std::string CHospitalDlg::PatientText(int patient) const {
    const PatientColumns texts = PatientTexts(patient);
    return texts[0].empty() ? "" : texts[0] + ": " + texts[1] + " (" + texts[2] + ")";
}

ModalRecord CHospitalDlg::Describe() const {
    ModalRecord r;
    r.kind = "hospital";
    r.title = "hospital";
    r.text = club_ ? club_->name : "";
    r.extra = visitAllowed_ ? 1 : 0;
    for (int patient = 0; patient < PatientCount(); ++patient)
        r.choiceLabels.push_back(PatientText(patient));
    return r;
}

// The chosen patient is scrolled into the list and selected, as a user
// would before pressing "visit player".
void CHospitalDlg::Accept(const ModalAnswer& answer) {
    if (!answer.ok || !answer.choice || *answer.choice < 0 || *answer.choice >= PatientCount())
        return;
    topIndex_ = std::min(*answer.choice, std::max(0, PatientCount() - kLines));
    selectedLine_ = *answer.choice - topIndex_;
    OnVisitButton();
}

void CHospitalDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutHospital(ClientRect());
}

void CHospitalDlg::UpdateVisitAllowed() {
    const int today = GetSeasonDayIndex(g_gameDate);
    const CManager& m = g_manager;
    visitAllowed_ = true;
    for (int day = today; day < today + kVisitRuleDays && day < CManager::kDiaryDays; ++day) {
        const size_t slot = m.daySlots[static_cast<size_t>(day)];
        if (slot != 0 && slot < m.diary.size() && DiaryKindOf(m.diary[slot]) == DiaryKind::kHospitalVisit)
            visitAllowed_ = false;
    }
}

// A diary that takes no booking on the chosen day (the season's visits
// are used up) leaves the dialog as it was: the visit stands in no diary
// day, and the button stays ready for another day.
void CHospitalDlg::BookVisit() {
    const int patient = topIndex_ + selectedLine_;
    CMeetingDateDlg dateDlg;
    if (!dateDlg.Open(0))
        return;
    const CPlayer* player = Patient(patient);
    if (!player)
        return;
    g_manager.BookAppointment(DiaryKind::kHospitalVisit, MeetingDayIndex(dateDlg.chosenDay), player);
    UpdateVisitAllowed();
}

int CHospitalDlg::LineAt(Point p) const {
    for (int line = 0; line < kLines; ++line)
        if (layout_.lines[static_cast<size_t>(line)].Contains(p))
            return line;
    return -1;
}

// A booking that forbids further visits repaints the button grey.
void CHospitalDlg::OnVisitButton() {
    if (selectedLine_ < 0 || topIndex_ + selectedLine_ >= PatientCount() || !visitAllowed_)
        return;
    BookVisit();
    if (!visitAllowed_)
        Invalidate();
}

// A scroll or a new selection repaints the whole dialog: the list lays no
// background, so painted alone it would write over its old lines.
void CHospitalDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.close.Contains(p))
        return EndModal(true);
    if (layout_.up.Contains(p)) {
        topIndex_ = std::max(0, topIndex_ - 1);
        return Invalidate();
    }
    if (layout_.down.Contains(p)) {
        if (topIndex_ < PatientCount() - kLines)
            ++topIndex_;
        return Invalidate();
    }
    if (layout_.list.Contains(p)) {
        if (const int line = LineAt(p); line >= 0) {
            selectedLine_ = line;
            Invalidate();
        }
        return;
    }
    if (layout_.visit.Contains(p))
        return OnVisitButton();
    if (selectedLine_ >= 0) {
        selectedLine_ = -1;
        Invalidate();
    }
}

// The first click of the double click has selected the line. Off the list
// the second press counts as a click, so quick presses of an arrow each
// take effect.
void CHospitalDlg::OnLButtonDblClk(unsigned flags, Point p) {
    if (!layout_.list.Contains(p))
        return OnLButtonDown(flags, p);
    if (selectedLine_ >= 0)
        OnVisitButton();
}
