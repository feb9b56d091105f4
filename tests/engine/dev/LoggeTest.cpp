#include <gtest/gtest.h>

#include "engine/dev/Logge.h"

TEST(Logge, NewestMessageOnTopAndTheTextCutToItsLimit) {
    Logge console;
    console.log("a");
    console.log("b");
    EXPECT_EQ(console.text(), "b\na\n");
    EXPECT_EQ(console.tLen(), 2);

    // Lengths that add up to one more than the limit: the oldest end goes, the newest stays whole.
    Logge full;
    const std::string old(Logge::MAX_CHAR_LENGTH - 4, 'o');
    full.log(old);
    full.log("new!x");
    EXPECT_EQ(full.tLen(), Logge::MAX_CHAR_LENGTH);
    ASSERT_EQ(full.text().size(), static_cast<std::size_t>(Logge::MAX_CHAR_LENGTH));
    EXPECT_EQ(full.text().substr(0, 6), "new!x\n");
    EXPECT_EQ(full.text().back(), 'o');
    full.log("z");  // from now on every message cuts again
    EXPECT_EQ(full.text().size(), static_cast<std::size_t>(Logge::MAX_CHAR_LENGTH));
    EXPECT_EQ(full.text().substr(0, 8), "z\nnew!x\n");

    // Characters, not bytes: a cut never splits one.
    Logge wide;
    wide.log(std::string(Logge::MAX_CHAR_LENGTH, 'o'));
    wide.log("\xC3\xA9");  // é
    EXPECT_EQ(wide.text().substr(0, 3), "\xC3\xA9\n");
    EXPECT_EQ(wide.text().size(), static_cast<std::size_t>(Logge::MAX_CHAR_LENGTH) + 1);
}

TEST(Logge, OneConsoleForTheProcess) { EXPECT_EQ(&Logge::r(), &Logge::r()); }
