#pragma once

#include <array>

#include "career/OwnClubFounding.h"
#include "platform/Geometry.h"

// Where the parts of the page that founds the manager's own club lie in the
// career dialog's client rectangle, in three columns under the title band:
// "general" over "pool of names" on the left, "location" with the nation
// map in the middle, "investments" on the right; the cancel picture in the
// lower left corner, OK in the lower right. Each named value has its label
// row above it and, where it can be changed, a "change" button beside it.
struct OwnClubPageLayout {
    static constexpr int kGeneralItems = 4;   // club name, article, nickname, arena name
    static constexpr int kLocationItems = 3;  // chosen league, city, logo file
    static constexpr int kPoolRows = 3;
    static constexpr int kSections = 4;

    // The item of a location row that has a "change" button.
    static constexpr int kCityItem = 1;
    static constexpr int kLogoItem = 2;

    Rect titleBand;
    std::array<Rect, kSections> headings;  // general, location, pool of names, investments

    std::array<Rect, kGeneralItems> generalLabels;
    std::array<Rect, kGeneralItems> generalValues;
    std::array<Rect, kGeneralItems> generalChange;

    std::array<Rect, kLocationItems> locationLabels;
    std::array<Rect, kLocationItems> locationValues;
    std::array<Rect, kLocationItems> locationChange;  // empty for the chosen league
    Rect map;

    Rect poolList;
    Rect poolBar;
    Rect poolUp;
    Rect poolDown;
    Rect addName;
    Rect deleteName;

    std::array<Rect, OwnClubPlan::kShares> shareLabels;
    std::array<Rect, OwnClubPlan::kShares> shareBars;
    std::array<Rect, OwnClubPlan::kShares> shareAmounts;
    Rect investmentLabel;
    Rect investmentValue;
    Rect changeAmount;

    Rect ok;
    Rect cancel;

    Rect PoolRow(int row) const;
};

OwnClubPageLayout LayOutOwnClubPage(const Rect& client);
