#pragma once

#include <string>
#include <vector>

class CPlayer;

// What the player card writes, section by section and line by line: a
// label on the left and a value on the right, or a value centred beside
// the picture its line starts with (or right of its label). The painter gives every line of a
// section the same height, so a section of fewer lines gets taller rows.
enum class CardMark { kNone, kTalentBadge, kSkillPicture, kFlag, kRedCard };

struct CardLine {
    std::string label;
    std::string value;
    bool centred = false;
    CardMark mark = CardMark::kNone;
    // The talent, the nation, or the special skill's entry in the skill
    // names, which is also its column in the skills picture.
    int markIndex = 0;
    int markLevel = 0;  // the special skill's level
};

// The top band: strength, talent, positions, hand, age, defence bonus and
// height; the special skills off the normal level ("none" without any);
// his one or two nations; character, qualities and the rest of his person.
std::vector<CardLine> GeneralLines(const CPlayer& p);
std::vector<CardLine> SpecialSkillLines(const CPlayer& p);
const char* NationalitiesTitle(const CPlayer& p);
std::vector<CardLine> NationalityLines(const CPlayer& p);
std::vector<CardLine> PersonalLines(const CPlayer& p);

// The bottom band: this season's matches and goals at home and abroad with
// the titles of his career (a title he never won is left out), his contract
// ("-" for a youth or amateur player on trial) and whether he can play.
std::vector<CardLine> NationalRecordLines(const CPlayer& p);
std::vector<CardLine> InternationalRecordLines(const CPlayer& p);
const char* AgreementTitle(const CPlayer& p);
std::vector<CardLine> AgreementLines(const CPlayer& p);
// The first that holds of: not available for the running match, ready,
// ill, away, suspended, suspended abroad; empty otherwise.
std::string ReadinessText(const CPlayer& p);
