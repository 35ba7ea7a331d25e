#include "screens/settings/EmailAddress.h"

#include <gtest/gtest.h>

TEST(EmailAddress, FollowsThePatternOfTheContactForm) {
    for (const char* address : {"a@ab.com", "ada.rossi@posta.example.it", "nicolò_2@ab.it", "ada@10.0.0.255"})
        EXPECT_TRUE(IsEmail(address)) << address;
    // A leading digit, a one-letter domain and a six-letter ending are refused too.
    for (const char* address : {"", "ada", "1@ab.it", "ada@a.it", "ada@example", "ada@10.0.0", "ada@10.0.0.256",
                                "ada@ab.online", "a..b@ab.it", "a@b@ab.it"})
        EXPECT_FALSE(IsEmail(address)) << address;
}
