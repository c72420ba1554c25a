// The season honours dialog paints itself in the skin's colours: a band
// for every heading and name, the three players' cards, the all-star
// table and the two titles of the nation with their crests.
#include <string>

#include "platform/Text.h"
#include "screens/statistics/SeasonHonoursDlg.h"
#include "screens/statistics/ShownAsUsers.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Continent.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

constexpr int kHonoursBandColour = 3;
constexpr int kHonoursHeaderColour = 9;
constexpr int kHonoursHighlightColour = 17;
// The font is given in tenths of a point at four per pixel of row height: a row 20 pixels high
// gives 80.
constexpr int kHonoursTenthsPerPixel = 4;  // of the row height
// The OK picture is copied from the top-left corner of the dialog buttons bitmap, at the size of
// the OK square.
constexpr Point kHonoursOkPicture{0, 0};

// The headings shade with their dark edge at the top; DrawTeam passes false to shade the other
// way.
void HonoursBand(DeviceContext& dc, const Rect& r, int colour, bool darkTop = true) {
    FillGradientRect(r, Skin(colour), darkTop, kShadeLimit, dc);
}

void DrawHonourLeft(DeviceContext& dc, const std::string& text, const Rect& cell) {
    dc.DrawText(text, cell, TextLeft | TextVCenter | TextSingleLine);
}

// The user's club and players take the highlight colour, everyone else the plain text colour.
Colour HonoursTextColour(bool users) { return Skin(users ? kHonoursHighlightColour : kTextColour); }

}  // namespace

void CSeasonHonoursDlg::OnPaint(DeviceContext& dc) {
    // The layout is rebuilt from the current client rectangle on every paint, so PaintedLayout
    // gives what was last painted.
    layout_ = LayOutSeasonHonours(ClientRect());
    const int saved = dc.Save();
    DrawDialogFrame(dc, ClientRect(), layout_.titleBand, SeasonHonoursTitle());
    SelectTableFont(dc);
    DrawPlayerColumns(dc);
    DrawAllStarTeam(dc);
    DrawNationalTitles(dc);
    const Rect& ok = layout_.ok;
    dc.BitBlt(ok.left, ok.top, ok.Width(), ok.Height(), g_bmpDButtons, kHonoursOkPicture.x, kHonoursOkPicture.y,
              RasterOp::Copy);
    dc.Restore(saved);
}

// It resets the text colour as well as the font, and DrawPlayerColumns calls it again after each
// card so that the club row gets both back.
void CSeasonHonoursDlg::SelectTableFont(DeviceContext& dc) const {
    dc.SelectFont(Font::Point(g_fontFaceName, kHonoursTenthsPerPixel * layout_.rowHeight));
    dc.SetTextColour(Skin(kTextColour));
}

// Each column: what the honour is, where it was won, the player's card
// and his club (the goals for the goal-getter).
void CSeasonHonoursDlg::DrawPlayerColumns(DeviceContext& dc) const {
    const SeasonHonours& h = honours_;
    // A missing nation, continent or league shows an empty place line.
    const std::string nation = h.nation ? NationName(h.nation->nationNumber) : std::string();
    const std::string places[SeasonHonoursLayout::kColumns] = {nation, h.continent ? h.continent->name : std::string(),
                                             h.league ? h.league->name : std::string()};
    const char* headings[SeasonHonoursLayout::kColumns] = {"player of the year", "player of the year", "goal-getter"};
    // Row 8 of a column lies below the card and holds the club name, or the goal-getter's goals.
    constexpr int kClubRow = 8;
    for (int column = 0; column < SeasonHonoursLayout::kColumns; ++column) {
        for (const int row : {0, 1, kClubRow})
            HonoursBand(dc, layout_.Cell(column, row), kHonoursBandColour);
        dc.DrawText(headings[column], layout_.Cell(column, 0), TextCentred);
        dc.DrawText(places[column], layout_.Cell(column, 1), TextCentred);
        CPlayer* player = PlayerOfColumn(column);
        player->DrawCard(layout_.cards[static_cast<size_t>(column)], dc, true, Skin(kHonoursHighlightColour), false);
        SelectTableFont(dc);
        // The goal-getter's column shows his league goals instead of his club.
        if (column == kGoalGetterColumn) {
            dc.DrawText(Format("%d goals", player->leagueGoals), layout_.Cell(column, kClubRow), TextCentred);
            continue;
        }
        const CTeam& club = *ClubOfPlayer(player);
        dc.SetTextColour(HonoursTextColour(IsShownAsUsers(club)));
        dc.DrawText(club.name, layout_.Cell(column, kClubRow), TextCentred);
        dc.SetTextColour(Skin(kTextColour));
    }
}

void CSeasonHonoursDlg::DrawAllStarTeam(DeviceContext& dc) const {
    const SeasonHonoursLayout& l = layout_;
    const Rect& band = l.allStarHeading;
    // The player heading's right edge splits the top band into the all-star half on the left and
    // the national titles half on the right.
    const int middle = l.playerHeading.right;
    HonoursBand(dc, band, kHonoursBandColour);
    dc.DrawText("allstar-team", {band.left, band.top, middle, band.bottom}, TextCentred);
    dc.DrawText("national titels", {middle, band.top, band.right, band.bottom}, TextCentred);
    const Rect& heading = l.positionHeading;
    HonoursBand(dc, {heading.left, heading.top, middle, heading.bottom}, kHonoursHeaderColour);
    DrawHonourLeft(dc, "pos.", l.positionHeading);
    dc.DrawText("player", l.playerHeading, TextCentred);
    for (size_t position = 0; position < l.positionCells.size(); ++position) {
        const Rect& code = l.positionCells[position];
        const Rect& name = l.playerCells[position];
        HonoursBand(dc, {code.left, code.top, name.right, name.bottom}, kHonoursBandColour);
        // Each position's code is two characters of g_positionCodes: position 3 takes characters 6
        // and 7.
        dc.DrawText(std::string(g_positionCodes + 2 * position, 2), code, TextCentred);
        const CPlayer* player = honours_.allStars[position];
        // An all-star who plays for the user's club is shown in the highlight colour.
        dc.SetTextColour(HonoursTextColour(IsUserClubPlayer(player)));
        DrawHonourLeft(dc, player->GetDisplayName(false), name);
        dc.SetTextColour(Skin(kTextColour));
    }
}

void CSeasonHonoursDlg::DrawNationalTitles(DeviceContext& dc) const {
    const SeasonHonoursLayout& l = layout_;
    const std::string nation = honours_.nation ? NationName(honours_.nation->nationNumber) : std::string();
    HonoursBand(dc, l.championHeading, kHonoursBandColour);
    dc.DrawText("champion " + nation, l.championHeading, TextCentred);
    DrawTeam(dc, *honours_.champion, l.championBand, l.championName, l.championCrest);
    HonoursBand(dc, l.cupWinnerHeading, kHonoursBandColour);
    dc.DrawText("cup-winner", l.cupWinnerHeading, TextCentred);
    // The cup winner's band is also passed as its name rectangle, so its name is centred across
    // the whole band.
    DrawTeam(dc, *honours_.cupWinner, l.cupWinnerBand, l.cupWinnerBand, l.cupWinnerCrest);
}

// The team's band shades from the other edge than the headings'. Only the
// names under the cards mark the user's team; a title's holder stands plain.
void CSeasonHonoursDlg::DrawTeam(DeviceContext& dc, const CTeam& team, const Rect& band, const Rect& name,
                                 const Rect& crest) const {
    HonoursBand(dc, band, kHonoursBandColour, false);
    dc.DrawText(team.name, name, TextCentred);
    Bitmap picture;
    // GetCrestBitmap fills the bitmap and returns its size, which sets the source rectangle of the
    // stretch.
    const Size size = team.GetCrestBitmap(picture);
    const StretchMode old = dc.SetStretchMode(StretchMode::Filtered);
    dc.StretchBlt(crest, picture, {0, 0, size.width, size.height}, RasterOp::Copy);
    // The caller's stretch mode is put back, so later blits are not filtered.
    dc.SetStretchMode(old);
}
