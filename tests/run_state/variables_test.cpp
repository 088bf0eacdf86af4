#include "run_state/variables.h"

#include <gtest/gtest.h>

#include <ctime>

namespace run_state {
namespace {

class VariablesTest : public ::testing::Test {
protected:
    void SetUp() override { CreateVariableTable(); }
    void TearDown() override { ReleaseVariableTable(); }
};

TEST_F(VariablesTest, ExpansionCases) {
    SetVariableText(1, "Nivelmark");
    SetVariableText(4, "4.0");
    SetVariableText(10, "ten");
    SetVariableText(19, "%k9\\%k89");
    SetVariableText(9, "C:\\Program Files\\Quorin");
    SetVariableText(89, "%k1-%k4");
    SetVariableText(32, "uninstall.exe");
    SetVariableText(7, "");
    struct Case {
        const char* text;
        const char* expected;
    } const cases[] = {
        {"%k1-%k4", "Nivelmark-4.0"},
        {"%k10", "ten"},  // all digits are taken: never variable 1 and a zero
        {"[%k0][%k264][%k99999999999]", "[][][]"},
        {"[%k2][%k7]", "[][]"},  // no text and the empty text both give nothing
        {"%k19\\%k32", "C:\\Program Files\\Quorin\\Nivelmark-4.0\\uninstall.exe"},
        {"\"%k1.exe\" FILE \"%%1\"", "\"Nivelmark.exe\" FILE \"%1\""},
        {"100%% %k1", "100% Nivelmark"},
        {"%q%k1", "Nivelmark"},  // an unknown conversion produces nothing
        {"no references", "no references"},
        {"%K2|", "|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExpandText(c.text), c.expected);
    }
}

TEST_F(VariablesTest, YearAndIndirectConversions) {
    char year[8];
    const std::time_t now = std::time(nullptr);
    std::strftime(year, sizeof year, "%Y", std::localtime(&now));
    EXPECT_EQ(ExpandText("(c) %K1"), std::string("(c) ") + year);
    SetVariableText(63, "Title");
    EXPECT_EQ(FormatVariables("%y/%y/%y", 63, 0, "text"), "Title//");
}

TEST_F(VariablesTest, SelfReferenceStopsAfterTheLastPass) {
    SetVariableText(5, "x%k5");
    const std::string expanded = ExpandVariable(5);
    EXPECT_EQ(expanded, std::string(18, 'x') + "x%k5");
}

// Recorded items and paths of the machine go through expansions as literal
// texts: what comes out must be the text exactly as it was.
TEST_F(VariablesTest, LiteralTextsSurviveExpansion) {
    SetVariableText(19, "C:\\Program Files\\Nm");
    const char* lists[] = {
        "C:\\Docs\\50%done",
        "C:\\Users\\Public\\Documents\\100% Titles\\a.dat;C:\\x%k19y;C:\\%%;C:\\%s%d%",
        "C:\\plain;C:\\other",
        "",
    };
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        EXPECT_EQ(ExpandText(LiteralForExpansion(list)), list);
    }
    EXPECT_EQ(LiteralForExpansion("a%b%%c"), "a%%b%%%%c");
}

// A value reached through references is not read as a format again: a "%"
// that its own expansion leaves stays, wherever the reference stands.
TEST_F(VariablesTest, WhatAReferenceBringsStaysLiteral) {
    SetVariableText(76, "C:\\Users\\Public\\Documents\\100%% Titles");        // as an argument gives it
    SetVariableText(90, LiteralForExpansion("C:\\Users\\50%done\\AppData"));  // as the machine gives it
    SetVariableText(9, "%k90\\Quorin");
    EXPECT_EQ(ExpandText("%k76\\a.dat"), "C:\\Users\\Public\\Documents\\100% Titles\\a.dat");
    EXPECT_EQ(ExpandText("%k9\\%k76"),
              "C:\\Users\\50%done\\AppData\\Quorin\\C:\\Users\\Public\\Documents\\100% Titles");
    EXPECT_EQ(ExpandVariable(9), "C:\\Users\\50%done\\AppData\\Quorin");
}

TEST_F(VariablesTest, ExpandVariableMarksWrongAndMissing) {
    EXPECT_EQ(ExpandVariable(0), "**wrong**");
    EXPECT_EQ(ExpandVariable(264), "**wrong**");
    EXPECT_EQ(ExpandVariable(12), "**NULL**");
    SetVariableText(12, "");
    EXPECT_EQ(ExpandVariable(12), "");
}

TEST_F(VariablesTest, GivenVariablesResistDefaults) {
    SetVariableText(63, "Title Two");
    SetVariableGiven(63);
    SetVariableDefault(63, "%k1");
    EXPECT_EQ(GetVariableText(63), "Title Two");
    SetVariableDefault(64, "%k3");
    EXPECT_EQ(GetVariableText(64), "%k3");
}

TEST_F(VariablesTest, SourceEncodingsBecomeUtf8) {
    SetVariableText(6, "\xA9 J\xFCrgen \x80", support::SourceEncoding::Cp1252);
    EXPECT_EQ(GetVariableText(6), "\xC2\xA9 J\xC3\xBCrgen \xE2\x82\xAC");
    SetVariableText(7, "\xE6\x97\xA5\xE6\x9C\xAC", support::SourceEncoding::Utf8);
    EXPECT_EQ(GetVariableText(7), "\xE6\x97\xA5\xE6\x9C\xAC");
}

TEST_F(VariablesTest, OutOfRangeIdentifiersAreIgnored) {
    SetVariableText(0, "zero");
    SetVariableText(264, "over");
    SetVariableNumber(-1, 5);
    EXPECT_EQ(GetVariableText(0), "");
    EXPECT_EQ(GetVariableText(264), "");
    EXPECT_EQ(GetVariableNumber(-1), 0);
}

}  // namespace
}  // namespace run_state
