#pragma once

// The lists of the "edit player" dialog, worded as the dialog has always
// shown them (some differ from the player card's words).
namespace EditPlayerWords {

inline constexpr const char* kTalents[] = {"none", "existing", "big", "very big"};
inline constexpr const char* kPositions[] = {"goalkeeper", "right winger", "right back", "centre back",
                                             "left back",  "left winger",  "line player"};
inline constexpr const char* kHands[] = {"right", "left"};
inline constexpr const char* kFieldSkills[] = {"none",     "acceleration", "fitness",    "creativity",
                                               "duelling", "trickshots",   "shot power", "blocking",
                                               "jumping",  "shot precision", "technique"};
inline constexpr const char* kKeeperSkills[] = {"none",      "reflexes",         "passing",
                                                "7m-killer", "run forward def.", "field overview"};
// The levels of a special skill; a talent t allows the first t + 1.
inline constexpr const char* kSkillLevels[] = {"bad", "good", "excellent", "world class"};
inline constexpr const char* kHealthRows[] = {"normal", "often injured", "strong", "weak health", "self-pitying"};
inline constexpr const char* kPopularityRows[] = {"normal", "popular", "unpopular"};
inline constexpr const char* kCharacters[] = {"none",           "leader",          "model player", "hothead",
                                              "greedy for money", "nervous",       "scandalous",   "club player",
                                              "cheerful player", "trouble spot",   "nerves of steel", "apathy"};
inline constexpr const char* kQualities[] = {"none",      "fighter",    "fair player", "lazy player",
                                             "diligent player", "bad boy", "allrounder", "flexible",
                                             "only good at home matches", "egoist", "specialist"};

}  // namespace EditPlayerWords
