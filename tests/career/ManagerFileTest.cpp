/*
 * Tests how CManager writes its binary record into a MemoryFile and reads it back. The fixture
 * builds a small sample world and a manager with every saved member set, and marks one free week
 * plan so a read can be seen restoring it. Bytes writes a manager and Target gives a reader bound
 * to the same world. ExpectRefused feeds bytes to a fresh target and demands that a failed read
 * leave the target and the global week plans at their startup state. The tests pin byte offsets
 * and check round trips, fields the record doesn't hold, truncations, oversized counts, bad world
 * references, a reader without a world, and unknown skill or property kinds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/BinaryFile.h"
#include "squad/Training.h"
#include "squad/WeekPlanNames.h"
#include "tools/sample-world/SampleManager.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace manager_file_test {

// A manager of a small sample world with every saved member set, and the
// free week plans filled.
class ManagerFile : public ::testing::Test {
protected:
    // Plan 1 filled with 7 and the first free plan named "sprints". Both differ from the reset
    // defaults, so only a read that restores them passes.
    ManagerFile() : world(MakeSampleWorld(Size())) {
        FillSampleManager(manager, *world);
        g_freeWeekPlanUnits[1].fill(7);
        g_weekPlanNames[kFirstFreeWeekPlan] = "sprints";
    }
    ~ManagerFile() override { world->Clear(); }

    static SampleWorldSize Size() {
        SampleWorldSize size;
        size.continents = 1;
        size.clubs = 3;
        size.players = 4;
        return size;
    }

    // Uses EXPECT, not ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    std::vector<uint8_t> Bytes(const CManager& m) const {
        MemoryFile f;
        EXPECT_TRUE(m.Write(f));
        return f.Bytes();
    }

    // A reader that starts from a manager of its own in the same world.
    std::unique_ptr<CManager> Target() const {
        // Bound to the same world so references resolve. The name "Target" and the three no-club
        // pointers make its own bytes differ from the sample manager's.
        auto target = std::make_unique<CManager>();
        target->world = world.get();
        target->lastName = "Target";
        target->club = target->nationalTeam = target->nextClub = &g_noClubTeam;
        return target;
    }

    // Reading bytes fails, and the target and the week plans, as they are
    // at the program's start, stay as they were.
    void ExpectRefused(const std::vector<uint8_t>& bytes, const std::string& what) const {
        // Saves the fixture's plans, resets them to startup values for the check, and puts them
        // back at the end, so later cases still see "sprints" and 7.
        const auto units = g_freeWeekPlanUnits;
        const auto names = g_weekPlanNames;
        ResetFreeWeekPlans();
        ResetWeekPlanNames();
        const auto target = Target();
        // The target's own bytes before the read. A refused read must write exactly these again.
        const std::vector<uint8_t> before = Bytes(*target);
        MemoryFile in(bytes);
        EXPECT_FALSE(target->Read(in)) << what;
        EXPECT_EQ(Bytes(*target), before) << what;
        EXPECT_EQ(target->continent, nullptr) << what;
        // After a reset, free plan 1 holds plan 0's units and the first free plan is named "free
        // 2". A refused read must not have touched either.
        EXPECT_EQ(g_freeWeekPlanUnits[1], GetWeekPlanUnits(0)) << what;
        EXPECT_EQ(g_weekPlanNames[kFirstFreeWeekPlan], "free 2") << what;
        g_freeWeekPlanUnits = units;
        g_weekPlanNames = names;
    }

    // Where the bytes written for a and b first differ.
    size_t FirstDifference(const CManager& a, const CManager& b) const {
        const std::vector<uint8_t> x = Bytes(a), y = Bytes(b);
        // Compares both full ranges, so equal records give x's length, and a record that is a
        // prefix of the other gives its own length.
        return static_cast<size_t>(std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin());
    }

    std::unique_ptr<CWorld> world;
    CManager manager;
};

// Writes v little-endian: 0x01020304 becomes 04 03 02 01.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Fields land at their places in the record: a manager without club or
// own player, named "L" and "F", with an empty diary and no skills. The
// history follows the commitment variants at byte 1958.
TEST(ManagerFileLayout, FieldsLandAtTheirPlaces) {
    struct Case {
        const char* what;
        std::function<void(CManager&)> set;
        size_t at;
        std::vector<uint8_t> bytes;
    };
    // Offsets come from a manager named "L" and "F", so the strings are one byte long. The last
    // name sits at 4 as a count byte and 'L'. With that name, the national-team reference fills
    // bytes 6 to 9 and the day code starts at 10, low byte first.
    const Case cases[] = {
        {"club: none", [](CManager&) {}, 0, {0, 0, 0, 0xFF}},
        {"last name", [](CManager&) {}, 4, {1, 'L'}},
        {"next match's day code", [](CManager& m) { m.nextMatchDayCode = 0x0A0B; }, 10, {0x0B, 0x0A}},
        {"coaching level, first name", [](CManager& m) { m.coachingLevel = 7; }, 120, {7, 1, 'F'}},
        {"weekly balance", [](CManager& m) { m.weeklyBalance[1] = 0x01020304; }, 139, {4, 3, 2, 1}},
        {"automatic reordering", [](CManager& m) { m.noAutoReorder = 1; }, 407, {1}},
        {"transfer talks, day slots", [](CManager& m) {
             m.transferTalksLeft = 3;
             m.daySlots[0] = 0x0102;
         }, 504, {3, 0, 0, 0, 2, 1}},
        {"diary count, weekly strength", [](CManager& m) { m.weeklyStrength[0] = 9; }, 1248, {0, 0, 9}},
        {"skill scroll, skill count", [](CManager& m) { m.skillScroll = 6; }, 1660, {6, 0, 0, 0, 0, 0}},
        {"promotions first", [](CManager& m) { m.promotions = 11; }, 1666, {11}},
        {"balance last", [](CManager& m) { m.balance = -2; }, 1726, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"next contract flag", [](CManager& m) { m.hasNextContract = 1; }, 1768, {1}},
        {"national coach's salary, no own player",
         [](CManager& m) { m.nationalCoachSalary = 5; }, 1791, {5, 0, 0, 0, 0}},
        {"free plan units", [](CManager&) { g_freeWeekPlanUnits[0][0] = 4; }, 1796, {4, kFreeUnit}},
        {"free plan names", [](CManager&) {}, 1841, {6, 'f', 'r', 'e', 'e', ' ', '1'}},
        {"commitment variants", [](CManager& m) { m.commitmentVariant[0] = 2; }, 1910, {2, 0}},
    };
    for (const Case& c : cases) {
        CManager m;
        m.lastName = "L";
        m.firstName = "F";
        m.ownPlayer.reset();
        c.set(m);
        MemoryFile f;
        ASSERT_TRUE(m.Write(f)) << c.what;
        const std::vector<uint8_t>& bytes = f.Bytes();
        ASSERT_LE(c.at + c.bytes.size(), bytes.size()) << c.what;
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + static_cast<long>(c.at),
                                       bytes.begin() + static_cast<long>(c.at + c.bytes.size())),
                  c.bytes)
            << c.what;
        // History starts at byte 1958, and four bytes follow it. Any shift in an earlier field
        // changes this total.
        MemoryFile history;
        ASSERT_TRUE(m.history.Write(history));
        EXPECT_EQ(bytes.size(), 1958 + history.Bytes().size() + 4) << c.what << ": two empty property lists";
        // One case edits the global free plans, so they are reset before the next case.
        ResetFreeWeekPlans();
    }
}

// Written, read back into another manager and written again: the same
// bytes, the reader took every byte, and the place, the owned objects and
// the free week plans came back.
TEST_F(ManagerFile, ReadBackWritesTheSameBytes) {
    struct Case {
        const char* what;
        std::function<void(CManager&)> change;
    };
    const Case cases[] = {
        {"every member set", [](CManager&) {}},
        {"player-manager, empty diary, no skills or property",
         [](CManager& m) {
             m.ownPlayer.reset();
             m.diary.clear();
             m.daySlots.fill(0);
             m.DeleteOwnedItems();
         }},
        {"no club, no national team, no next club",
         [](CManager& m) { m.club = m.nationalTeam = m.nextClub = &g_noClubTeam; }},
        {"a club of another nation's second league",
         [](CManager& m) {
             // Nation 1, league 1, club 2: indices other than 0, so resolving by index gets
             // checked.
             m.nation = m.continent->nations[1].get();
             m.league = m.nation->leagues[1].get();
             m.club = m.league->clubs[2].get();
             m.nationalTeam = &m.nation->nationalTeam;
         }},
    };
    for (const Case& c : cases) {
        FillSampleManager(manager, *world);
        c.change(manager);
        // Written first, then the globals are reset. Only the read can bring back 7 and "sprints".
        const std::vector<uint8_t> bytes = Bytes(manager);
        ResetFreeWeekPlans();
        ResetWeekPlanNames();

        const auto copy = Target();
        MemoryFile in(bytes);
        ASSERT_TRUE(copy->Read(in)) << c.what;
        // The reader must consume every byte. Stopping early, even on the right values, fails
        // here.
        EXPECT_EQ(in.Position(), bytes.size()) << c.what;
        EXPECT_EQ(Bytes(*copy), bytes) << c.what;
        EXPECT_EQ(g_freeWeekPlanUnits[1][0], 7) << c.what;
        EXPECT_EQ(g_weekPlanNames[kFirstFreeWeekPlan], "sprints") << c.what;

        const bool hasClub = manager.club != &g_noClubTeam;
        EXPECT_EQ(copy->club, manager.club) << c.what;
        EXPECT_EQ(copy->nationalTeam, manager.nationalTeam) << c.what;
        EXPECT_EQ(copy->nextClub, manager.nextClub) << c.what;
        if (hasClub) {
            EXPECT_EQ(copy->league, manager.league) << c.what;
            EXPECT_EQ(copy->nation, manager.nation) << c.what;
            EXPECT_EQ(copy->continent, manager.continent) << c.what;
        } else {
            // Without a club the read still places him in a league, so league must not be null.
            EXPECT_NE(copy->league, nullptr) << c.what << ": placed where he lives";
        }
        EXPECT_EQ(copy->ownPlayer != nullptr, manager.ownPlayer != nullptr) << c.what;
        EXPECT_EQ(copy->history, manager.history) << c.what;
    }
}

// What the file keeps apart from the record is not touched by a read.
TEST_F(ManagerFile, ReadKeepsWhatTheRecordDoesNotHold) {
    const std::vector<uint8_t> bytes = Bytes(manager);
    const auto target = Target();
    std::vector<std::string> news;
    // These fields are set before the read and must come through it unchanged.
    target->newsList = &news;
    target->birthday = 0x07C00101;
    target->clubCareerNames = {"IK Norheim"};
    target->statisticsBookmarkNames = {"my view"};
    MemoryFile in(bytes);
    ASSERT_TRUE(target->Read(in));
    EXPECT_EQ(target->newsList, &news);
    EXPECT_EQ(target->birthday, 0x07C00101u);
    EXPECT_EQ(target->clubCareerNames, std::vector<std::string>{"IK Norheim"});
    EXPECT_EQ(target->statisticsBookmarkNames, std::vector<std::string>{"my view"});
}

TEST_F(ManagerFile, EveryCutFailsAndLeavesTheManagerAsItWas) {
    const std::vector<uint8_t> bytes = Bytes(manager);
    // Each prefix shorter than the record, from empty up to one byte short, must be refused and
    // leave the target as before.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        ExpectRefused(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)),
                      "cut at " + std::to_string(cut));
}

// Each counted list's count raised to the largest it can say, with the
// rest of the record behind it.
TEST_F(ManagerFile, CountsBeyondTheRestAreRefused) {
    struct Case {
        const char* what;
        std::function<void(CManager&)> oneMore;
    };
    const Case cases[] = {
        {"diary", [](CManager& m) { m.diary.push_back(1); }},
        {"coaching skills", [](CManager& m) { m.coachingSkills.push_back(std::make_unique<CCoachingSkill>()); }},
        {"used property", [](CManager& m) { m.usedProperty.push_back(std::make_unique<CProperty>()); }},
        {"further property", [](CManager& m) { m.furtherProperty.push_back(std::make_unique<CProperty>()); }},
    };
    for (const Case& c : cases) {
        CManager longer;
        FillSampleManager(longer, *world);
        c.oneMore(longer);
        // Adding one item changes the count before the list's entries, so the first differing byte
        // is the count.
        const size_t count = FirstDifference(manager, longer);
        std::vector<uint8_t> bytes = Bytes(manager);
        ASSERT_LT(count + 1, bytes.size()) << c.what;
        // Both count bytes set to 0xFF, the most a two-byte count holds. The count then claims far
        // more entries than the bytes after it.
        bytes[count] = bytes[count + 1] = 0xFF;
        ExpectRefused(bytes, c.what);
    }
}

// References that name nothing in the world, or not what they must name.
TEST_F(ManagerFile, UnresolvableReferencesAreRefused) {
    // The national-team reference follows the four-byte club reference, a count byte and the last
    // name. For "L" that is 4 + 1 + 1 = 6.
    const size_t nationalRef = 4 + 1 + manager.lastName.size();
    CManager otherNextClub;
    FillSampleManager(otherNextClub, *world);
    otherNextClub.nextClub = manager.league->clubs[0].get();
    // Changing only nextClub moves the first difference to where that reference is written.
    const size_t nextClubRef = FirstDifference(manager, otherNextClub);

    struct Case {
        const char* what;
        size_t at;
        WorldRef ref;
    };
    // Index 9 names nothing in this sample world. The level and team constants pick a national
    // team where a club must stand, and the reverse.
    const Case cases[] = {
        {"club of a missing continent", 0, PackWorldRef(9, 0, 0, 0)},
        {"club of a missing nation", 0, PackWorldRef(0, 9, 0, 0)},
        {"club of a missing league", 0, PackWorldRef(0, 0, 9, 0)},
        {"missing club", 0, PackWorldRef(0, 0, 0, 9)},
        {"a national team as his club", 0, PackWorldRef(0, 0, kRefNationLevel, kRefNationalTeam)},
        {"a club as his national team", nationalRef, PackWorldRef(0, 0, 0, 1)},
        {"national team of a missing nation", nationalRef, PackWorldRef(0, 9, kRefNationLevel, kRefNationalTeam)},
        {"missing next club", nextClubRef, PackWorldRef(0, 0, 0, 9)},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = Bytes(manager);
        PutU32(bytes, c.at, c.ref);
        ExpectRefused(bytes, c.what);
    }
}

TEST_F(ManagerFile, WithoutAWorldNothingResolves) {
    const std::vector<uint8_t> bytes = Bytes(manager);
    // A plain CManager has no world set here. The read must fail and leave lastName at its
    // default.
    CManager target;
    MemoryFile in(bytes);
    EXPECT_FALSE(target.Read(in));
    EXPECT_EQ(target.lastName, CManager().lastName);
}

// Skills and property items the tables do not know spoil the record.
TEST_F(ManagerFile, UnknownSkillsAndPropertyKindsAreRefused) {
    struct Case {
        const char* what;
        std::function<void(CManager&)> change;
    };
    const Case cases[] = {
        {"skill group", [](CManager& m) { m.coachingSkills[0]->group = CManager::kSkillGroups; }},
        {"selection rule", [](CManager& m) { m.coachingSkills[0]->selectionRule = 8; }},
        {"benefit kind", [](CManager& m) { m.coachingSkills[1]->kinds[0] = 61; }},
        {"downside kind", [](CManager& m) { m.coachingSkills[1]->kinds[2] = -46; }},
        {"property kind", [](CManager& m) { m.furtherProperty[0]->kind = CProperty::kKinds; }},
    };
    for (const Case& c : cases) {
        CManager bad;
        FillSampleManager(bad, *world);
        c.change(bad);
        ExpectRefused(Bytes(bad), c.what);
    }
}

}  // namespace manager_file_test
