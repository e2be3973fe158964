/*
 * Pins by example how typed decimal and hex numbers are read, how numbers are printed at a fixed
 * width, and how text is cut and wrapped.
 */
#include "project/text.h"

#include <gtest/gtest.h>

TEST(Text, DecimalTextsHoldNothingButDigits) {
    EXPECT_EQ(parse_decimal("8000"), 8000);
    EXPECT_EQ(parse_decimal("0016"), 16);
    EXPECT_EQ(parse_decimal(""), 0);
    for (const char *text : {"1a", "10 ", " 10", "1.5", "-1", "-0", "+1", "~~~~", "€€€€"})
        EXPECT_EQ(parse_decimal(text), std::nullopt) << text;
}

TEST(Text, HexTextsAreTheNumberAsTyped) {
    EXPECT_EQ(parse_hex("00ff00FF"), 0xFF00FF);
    EXPECT_EQ(parse_hex("FFFFFFFF"), 0xFFFFFFFF);
    EXPECT_EQ(parse_hex("1F"), 0x1F);
    EXPECT_EQ(parse_hex(""), 0);
    for (const char *text : {"12G4", "X1", "0x1", "-1", " 1", "1 "}) EXPECT_EQ(parse_hex(text), std::nullopt) << text;
}

TEST(Text, NumbersShowTheirLastDigits) {
    // Short numbers are padded with zeros, long ones lose their leading digits, and a negative one
    // shows as zeros.
    EXPECT_EQ(decimal_digits(7, 4), "0007");
    EXPECT_EQ(decimal_digits(12345, 4), "2345");
    EXPECT_EQ(decimal_digits(-3, 2), "00");
    EXPECT_EQ(hex_digits(0x1002A, 4), "002A");
}

TEST(Text, IsCutBetweenCharacters) {
    // The limit counts bytes, and the euro sign takes three in UTF-8, so a limit of 4 drops the
    // whole sign.
    EXPECT_EQ(cut_text("ab€", 5), "ab€");
    EXPECT_EQ(cut_text("ab€", 4), "ab");
    EXPECT_EQ(cut_text("ab€c", 5), "ab€");
}

TEST(Text, WrapsAtNewlinesAndBlanks) {
    EXPECT_EQ(wrap_text("one two three\nfour", 7), (std::vector<std::string>{"one two", "three", "four"}));
}
