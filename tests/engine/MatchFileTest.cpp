/*
 * Checks the saved form of a CMatch and reading it back. The saved form is a count byte, the leg
 * scores, sheetSize, legs and eight further bytes. A read must use up every byte and write the
 * same bytes again. Every truncated file and an odd score count must fail and leave legScores
 * empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/BinaryFile.h"
#include "world/Match.h"
#include "world/Team.h"

namespace match_file_test {

// EXPECT_TRUE only records a failed Write, so the bytes are still returned.
std::vector<uint8_t> Written(const CMatch& match) {
    MemoryFile f;
    EXPECT_TRUE(match.Write(f));
    return f.Bytes();
}

CMatch SampleMatch() {
    CMatch match;
    match.legScores = {21, 19, 18, 20, 19, 21};
    match.sheetSize = 14;
    match.legs = 2;
    match.home.team = &g_noClubTeam;
    match.away.team = &g_noClubTeam;
    return match;
}

TEST(MatchFile, LayoutAndRoundTrip) {
    const std::vector<uint8_t> bytes = Written(SampleMatch());
    // 6 counts the leg scores that follow, then come sheetSize 14 and legs 2.
    const std::vector<uint8_t> head = {6, 21, 19, 18, 20, 19, 21, 14, 2};
    ASSERT_EQ(bytes.size(), head.size() + 8);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));

    MemoryFile in(bytes);
    CMatch copy;
    ASSERT_TRUE(copy.Read(in));
    EXPECT_EQ(in.Position(), bytes.size());
    EXPECT_EQ(copy.legScores, SampleMatch().legScores);
    EXPECT_EQ(copy.home.team, &g_noClubTeam);
    EXPECT_EQ(Written(copy), bytes);
}

TEST(MatchFile, ShortOrOddFilesFail) {
    const std::vector<uint8_t> bytes = Written(SampleMatch());
    // Every proper prefix, the empty file included, must fail.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MemoryFile in(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
        CMatch target;
        EXPECT_FALSE(target.Read(in)) << cut;
        EXPECT_TRUE(target.legScores.empty());
    }
    std::vector<uint8_t> odd = bytes;
    // Five scores cannot form home and away pairs, so the read must fail.
    odd[0] = 5;
    MemoryFile in(odd);
    CMatch target;
    EXPECT_FALSE(target.Read(in));
}

}  // namespace match_file_test
