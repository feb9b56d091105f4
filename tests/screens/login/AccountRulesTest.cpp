/*
 * Pins down the sign-up rules for user names, passwords and e-mail addresses, and the way a name
 * is proposed from a Facebook profile. A check gives an empty optional for a text that passes, and
 * otherwise the code of the rule it broke. The cases sit on both sides of each limit, with
 * non-ASCII letters written as UTF-8 bytes to show where characters and bytes differ.
 */
#include "screens/login/AccountRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace A = AccountRules;

// Names of 4 and 20 characters pass, 3 and 21 do not. Letters, digits and the underscore are
// accepted.
TEST(AccountRules, UserNamesFailOnTheFirstBrokenRule) {
    const struct {
        const char* name;
        std::optional<int> code;
    } cases[] = {
        {"", A::USERNAME_REQUIRED},
        {"abc", A::USERNAME_TOO_SHORT},
        {"abcd", std::nullopt},
        {"Under_score_09", std::nullopt},
        {"abcdefghijklmnopqrst", std::nullopt},
        {"abcdefghijklmnopqrstu", A::USERNAME_TOO_LONG},
        // Too long is told before the characters.
        {"a-b-c-d-e-f-g-h-i-j-k", A::USERNAME_TOO_LONG},
        {"ab-cd", A::USERNAME_CHARACTERS},
        {"ab cd", A::USERNAME_CHARACTERS},
        // Four characters, eight bytes: long enough, but not ASCII.
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", A::USERNAME_CHARACTERS},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", A::USERNAME_TOO_SHORT},
    };
    for (const auto& c : cases) EXPECT_EQ(A::checkUsername(c.name), c.code) << c.name;
    // A proposed name counts an empty one as too short.
    EXPECT_EQ(A::checkProposedUsername(""), A::USERNAME_TOO_SHORT);
}

// The same lower limit of 4, but up to 50 characters, and spaces and punctuation are allowed.
TEST(AccountRules, PasswordsCountCharacters) {
    EXPECT_EQ(A::checkPassword(""), A::PASSWORD_REQUIRED);
    EXPECT_EQ(A::checkPassword("abc"), A::PASSWORD_TOO_SHORT);
    EXPECT_EQ(A::checkPassword("a b!"), std::nullopt);
    EXPECT_EQ(A::checkPassword(std::string(50, 'x')), std::nullopt);
    EXPECT_EQ(A::checkPassword(std::string(51, 'x')), A::PASSWORD_TOO_LONG);
    // 50 two-byte characters are 50 characters.
    std::string accented;
    // Makes 100 bytes, which would be too long if bytes were counted.
    for (int i = 0; i < 50; ++i) accented += "\xC3\xA9";
    EXPECT_EQ(A::checkPassword(accented), std::nullopt);
}

TEST(AccountRules, EmailAddresses) {
    // The last part of the domain passes here with 2, 3 and 6 letters; below it fails with 1, with
    // 7 and with a digit in it.
    for (const char* good :
         {"ana@example.com", "Ana.B+games@mail.EXAMPLE.COM", "a_b-c@x-y.co.uk", "a@b.museum"})
        EXPECT_EQ(A::checkEmail(good), std::nullopt) << good;
    for (const char* bad :
         {"ana@example.toolong", "ana@example.c", "ana@example", "@example.com", "ana.@x.com", ".ana@x.com",
          "ana@@x.com", "ana@x..com", "ana@.x.com", "an a@x.com", "ana@x.c0m", "ana@x_y.com", "ana@b@x.com"})
        EXPECT_EQ(A::checkEmail(bad), A::EMAIL_INVALID) << bad;
    EXPECT_EQ(A::checkEmail(""), A::EMAIL_REQUIRED);
}

TEST(AccountRules, ProposedNamesFromAFacebookProfile) {
    EXPECT_EQ(A::stripString(""), "");
    // Stripping drops the underscore too, although a typed user name may hold one.
    EXPECT_EQ(A::stripString("J\xC3\xB6rg M\xC3\xBCller-Smith_Jr"), "JrgMllerSmithJr");
    // Cut to the 20 characters a user name may have: 10 + 9 letters and the F.
    EXPECT_EQ(A::stripString("Maximilian Alexander Friedrich"), "MaximilianAlexanderF");
    EXPECT_EQ(A::proposeUsername("Ana Banana", "ana.b", "42"), "AnaBanana");
    // "Bo" is too short, so the second argument is tried, stripped of its dot.
    EXPECT_EQ(A::proposeUsername("Bo", "bo.jangles", "42"), "bojangles");
    EXPECT_EQ(A::proposeUsername("Jo Ann", "j.a", "100004321"), "JoAnn");
    // Both "Jo" and "ja" have two letters, so the id is used behind "user".
    EXPECT_EQ(A::proposeUsername("Jo", "j.a", "100004321"), "user100004321");
    // A long Facebook id makes a proposal the form refuses until it is shortened.
    const std::string longId = A::proposeUsername("", "", "1000012345678901234");
    // 4 + 19 = 23 characters, over the limit of 20.
    EXPECT_EQ(longId, "user1000012345678901234");
    EXPECT_EQ(A::checkProposedUsername(longId), A::USERNAME_TOO_LONG);
}
