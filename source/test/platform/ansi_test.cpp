/*
 * Checks the ANSI conversions both ways, for single characters and for whole QString and UTF-8
 * strings.
 */
#include "platform/ansi.h"

#include <gtest/gtest.h>

using namespace tlv;

TEST(Ansi, EveryByteRoundTripsThroughQString) {
    std::string all;
    // An int counter reaches 256 and ends the loop; an unsigned char would wrap to 0.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(qstring_to_ansi(ansi_to_qstring(all)), all);
    EXPECT_EQ(utf8_to_ansi(ansi_to_utf8(all)), all);
}

TEST(Ansi, HighBlockIsNotLatin1) {
    struct { unsigned char byte; char16_t ch; } cases[] = {
        {0x80, u'\u20AC'}, {0x92, u'\u2019'}, {0x96, u'\u2013'}, {0x9F, u'\u0178'},
        {0x81, u'\u0081'}, {0xA0, u'\u00A0'}, {0xE9, u'\u00E9'}, {'A', u'A'}};
    for (auto c : cases) {
        EXPECT_EQ(ansi_to_unicode(c.byte), c.ch) << int(c.byte);
        EXPECT_EQ(unicode_to_ansi(c.ch), c.byte) << int(c.byte);
    }
}

TEST(Ansi, UnmappableBecomesQuestionMark) {
    // The last character is a surrogate pair in the QString, yet gives one question mark.
    EXPECT_EQ(qstring_to_ansi(QString::fromUtf8("a\u4e2db\U0001F600c")), "a?b?c");
    EXPECT_EQ(utf8_to_ansi("\xE2\x82\xAC"), "\x80");
}
