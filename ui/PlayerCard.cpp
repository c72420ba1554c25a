#include <algorithm>

#include "platform/Text.h"
#include "ui/DialogFrame.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "ui/Shirt.h"
#include "ui/TalentColours.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

namespace {

constexpr int kCardShade = 48;
constexpr int kTextTenths = 3;  // per pixel of a line's height
constexpr int kCompactLineTenths = 3;  // of the card's height

// The name the card has room for: the nickname, else the last name.
std::string CardName(const CPlayer& p) {
    return p.HasNickname() ? p.nickname : p.lastName;
}

// His strength class on a badge of his talent, at the line's right end;
// returns where the line's other contents end.
int DrawClassBadge(const CPlayer& p, DeviceContext& dc, const Rect& line) {
    const int h = line.Height();
    const Rect badge{line.right - h - 1, line.top + 1, line.right - 1, line.bottom - 1};
    // The stored talent has four bits, the colours five: a damaged file's
    // talent past them takes the last colour.
    DrawShadedOctagon(g_talentColours[static_cast<size_t>(std::clamp(p.GetTalent(), 0, kTalentCount - 1))], badge,
                      dc);
    const Colour text = dc.SetTextColour(kBlack);
    dc.DrawText(Format("%d", p.GetStrengthClass()), badge, TextCentred);
    dc.SetTextColour(text);
    return badge.left - 2;
}

// Top line: his own position and his name, on a compact card his class
// badge too. The position is his whichever place the card stands on, so
// that his defence and offence cards name the same; the place itself
// shows in the strength.
void DrawNameLine(const CPlayer& p, DeviceContext& dc, const Rect& line, bool compact) {
    const int h = line.Height();
    // The compact card's line is as high as two of the full card's, so its
    // position takes no more than its letters, leaving the name room
    // between it and the badge.
    const std::string position = PositionCode(p.GetPosition());
    const int codeWidth = compact ? std::min(h, dc.MeasureText(position).x + 2) : h;
    const Rect code{line.left + 2, line.top, line.left + 2 + codeWidth, line.bottom};
    dc.DrawText(position, code, TextCentred);
    const int end = compact ? DrawClassBadge(p, dc, line) : line.right - 2;
    // A long name is written smaller rather than cut off at the badge; one
    // too long even at the smallest size, on the small cards of a narrow
    // window, is cut there as any data of a narrow field.
    const Rect name{code.right + 2, line.top, end, line.bottom};
    FittingTenths(dc, {CardName(p)}, name.Width(), kTextTenths * h);
    const unsigned cut = dc.MeasureText(CardName(p)).x > name.Width() ? unsigned{TextCutOnPurpose} : 0u;
    dc.DrawText(CardName(p), name, TextLeft | TextVCenter | TextSingleLine | cut);
    dc.SelectFont(Font::Point(g_fontFaceName, kTextTenths * h));
}

// Middle line: the shirt with his number, the icons of his special skills
// and his class badge.
void DrawNumberLine(const CPlayer& p, DeviceContext& dc, const Rect& line, Colour colour) {
    const int h = line.Height();
    const Rect shirt{line.left + 2, line.top + 1, line.left + 2 + h, line.bottom - 1};
    DrawShirt(shirt, dc, colour);
    const Colour text = dc.SetTextColour(TextColourOn(colour));
    dc.DrawText(Format("%d", p.number), shirt, TextCentred);
    dc.SetTextColour(text);
    const int end = DrawClassBadge(p, dc, line);
    const int skills = p.IsGoalkeeper() ? kKeeperSkillCount : kSkillCount;
    Rect icon{shirt.right + 2, line.top + 1, shirt.right + 2 + h - 2, line.bottom - 1};
    for (int s = 0; s < skills && icon.right <= end; ++s) {
        const int level = p.GetSkillLevel(s);
        if (level == kNormalSkill)
            continue;
        DrawSkillIcon(dc, icon, p.IsGoalkeeper(), s, level);
        icon.Offset(icon.Width() + 1, 0);
    }
}

// Bottom line: playing strength, height and the flag of his nation.
void DrawValueLine(const CPlayer& p, DeviceContext& dc, const Rect& line) {
    const int h = line.Height();
    const std::string strength = ShownStrength(p);
    const std::string height = Format("%d.%d%dm", p.height / 100, p.height % 100 / 10, p.height % 10);
    // The flag gives up width before the figures do on a narrow card.
    const int textWidth = dc.MeasureText(strength + " " + height).x;
    const int flagWidth = std::clamp(line.Width() - textWidth - 8, 0, h * 3 / 2);
    const Rect flag{line.right - 2 - flagWidth, line.top + 2, line.right - 2, line.bottom - 2};
    DrawNationFlag(dc, flag, p.nationality);
    dc.DrawText(strength, {line.left + 2, line.top, flag.left, line.bottom}, TextLeft | TextVCenter | TextSingleLine);
    // Between the strength and the flag, up against the flag, never under it.
    const int heightLeft = line.left + 2 + dc.MeasureText(strength + " ").x;
    DrawFittingText(dc, height, {heightLeft, line.top, flag.left - 2, line.bottom},
                    TextRight | TextVCenter | TextSingleLine);
}

}  // namespace

Rect CompactCardRect(const Rect& r) {
    return {r.left, r.top, r.right, r.top + 2 * (r.Height() * kCompactLineTenths / 10)};
}

void CPlayer::DrawCard(const Rect& place, DeviceContext& dc, bool offence, Colour colour, bool compact) {
    UpdatePlayingStrength(offence);
    // A card of a few pixels (or an inverted one) has no room for its rows:
    // their clamps would get an upper bound below the lower.
    if (place.Width() < 4 || place.Height() < 4)
        return;
    KeepTools keep(dc);
    const int saved = dc.Save();
    const Rect r = compact ? CompactCardRect(place) : place;
    dc.SetClipRect(r);
    FillGradientRect(r, colour, false, kCardShade, dc);
    dc.FrameRect(r, Brush::Solid(kBlack));
    const int h = compact ? r.Height() / 2 : r.Height() / 3;
    dc.SelectFont(Font::Point(g_fontFaceName, kTextTenths * h));
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(TextColourOn(colour));
    DrawNameLine(*this, dc, {r.left, r.top, r.right, r.top + h}, compact);
    if (!compact)
        DrawNumberLine(*this, dc, {r.left, r.top + h, r.right, r.top + 2 * h}, colour);
    const int valueTop = compact ? r.top + h : r.bottom - h;
    DrawValueLine(*this, dc, {r.left, valueTop, r.right, valueTop + h});
    dc.Restore(saved);
}
