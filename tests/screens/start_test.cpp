#include "screens/driver/korvo.h"

#include <gtest/gtest.h>

TEST(Start, WithoutAMapAsksOnAWhiteScreen) {
    KORVO korvo;
    korvo.start();
    const SCREENSHOT shot = korvo.look();
    EXPECT_EQ(shot.width, 320);
    EXPECT_EQ(shot.height, 200);
    EXPECT_EQ(korvo.screen_depth(), 8);
    EXPECT_TRUE(shot.is_all({0, 0, 319, 50}, WHITE));
    EXPECT_TRUE(shot.has_text("Do you want to start a new"));
}
