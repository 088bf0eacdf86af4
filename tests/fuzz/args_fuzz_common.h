// What the argument fuzzers share: a copy of the program's template and
// sinks for the parser's texts.
#pragma once

#include <cstddef>
#include <string_view>

#include "setup/args_parser.h"

namespace args_fuzz {

// The program's template, keyword by keyword in its order.
constexpr const char* kProgramTemplate =
    "SCRIPT/K,APPSIZE/K/N,DRY/S,DIR/K,SPCP/S,UNINSTALL/S,INSTALL/S,UPDATE/S,PAGE/K/N,CPAPP/S,PREMIERE/S,"
    "MEDIASTUDIO/S,VIDEOSTUDIO/S,ALLPKT/S,PRODUCTNAME/K,PRODUCTVERSION/K,UPDATEWELCOMETITLE/K,"
    "UPDATEWELCOMEINFO/K,SRCAPPPATH/K,REXEDIT/S,PERSONALPATH/K,ALLPLUGS/S,SRCCOPY/K,DSTCOPY/K,COPYPATTERN/K,"
    "LAGID/K/N,UPDATEURL/K,HIDEUPDATEURL/S,PATHVERSION/K,EXTRAPACK/S,SRCALLAPPDATAPATH/K,SRCALLDOCUMENTSPATH/K,"
    "DSTALLAPPDATAPATH/K,DSTALLDOCUMENTSPATH/K,ShortcutViewName1/K,ShortcutPath1/K,ShortcutAttr1/K,DIRECTSHOW/S,"
    "SILENT/S,PINEDITION/S,PINSTUDIO/S,REMREFIMAGES/S,EDIUS/S,REGNVPJ/S,MAINNAME/K,ADMIN/S,ShortcutAttr0/K,"
    "ENABLEUNDO/S,AVIDXPRESS/S,ExtraPackName/K,ExtraPackMinVer/K,ExtraPackMaxVer/K,MustMinVer/K,AskCustomer/S,"
    "HideStartButton/S,MAGIXDELUX/S,COREL/S";
constexpr std::size_t kProgramSlots = 57;

// Every modifier in use, for the paths the program's template never takes.
constexpr const char* kListTemplate = "NAME=N/K,DRY/S,FLIP/T,COUNT/N,CODE/B,BODY/K/B,POS,MUST/A/R,FILES/M";
constexpr const char* kFinalTemplate = "OVER/N/K,OREV/N/K,FILE/K,CODE/B,REST/F";

// Takes the texts of a parse that may speak; they must stay bounded by the line.
class BoundedSink final : public setup::ArgsMessageSink {
public:
    explicit BoundedSink(std::size_t limit) : limit_(limit) {}
    void errorText(std::string_view text) override { take(text); }
    void outputText(std::string_view text) override { take(text); }

private:
    void take(std::string_view text) {
        total_ += text.size();
        if (total_ > limit_) __builtin_trap();
    }
    std::size_t limit_;
    std::size_t total_ = 0;
};

// A quiet parse must not speak at all.
class SilentSink final : public setup::ArgsMessageSink {
public:
    void errorText(std::string_view) override { __builtin_trap(); }
    void outputText(std::string_view) override { __builtin_trap(); }
};

}  // namespace args_fuzz
