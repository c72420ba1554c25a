// A coaching skill's name: the adjective of its lesser effect before the
// noun of its greater one.
#include <cstdlib>

#include "career/CoachingSkillTables.h"
#include "world/CoachingSkill.h"

namespace {

// A kind's words: a downside (kind below 0) by the downside tables.
std::string Adjective(int kind) {
    return kind < 0 ? g_skillDownsideAdjectives[-kind] : g_skillBenefitAdjectives[kind];
}
std::string Noun(int kind) { return kind < 0 ? g_skillDownsideNouns[-kind] : g_skillBenefitNouns[kind]; }
int NounClass(int kind) { return kind < 0 ? g_skillDownsideNounClasses[static_cast<size_t>(-kind)] :
                                             g_skillBenefitNounClasses[static_cast<size_t>(kind)]; }

}  // namespace

std::string CCoachingSkill::GetName() const {
    size_t noun = amounts[0] > amounts[1] ? 0 : 1;
    size_t adjective = 1 - noun;
    if (amounts[2] > amounts[adjective])
        adjective = 2;
    else if (amounts[2] > amounts[noun])
        noun = 2;
    int a = isBrightSpot ? kinds[0] : kinds[adjective];
    int n = isBrightSpot ? kinds[0] : kinds[noun];
    if (a == 0)
        a = n;
    else if (n == 0)
        n = a;
    // One kind alone is named by its noun; an engagement's skill by the
    // noun of what it was meant to bring, even when it went wrong.
    if (fromEngagement)
        return g_skillBenefitNouns[std::abs(n)];
    if (a == n && !isBrightSpot)
        return Noun(n);
    return Adjective(a) + g_adjectiveEndings[static_cast<size_t>(NounClass(n))] + " " + Noun(n);
}
