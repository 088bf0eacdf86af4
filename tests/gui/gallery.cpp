// The toolkit's gallery: one window with every gadget kind and a text in
// each predefined font, for the window tests (never shipped). The OK button
// (the default: Enter) and Cancel (Escape, the close box) end it; each
// writes a line to the log file named on the command line.
//   gallery.exe LOG_FILE [TITLE]
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "intui/win32/button_gadget.h"
#include "intui/win32/check_box_gadget.h"
#include "intui/win32/image_list.h"
#include "intui/win32/multiline_text_gadget.h"
#include "intui/win32/native_font.h"
#include "intui/win32/path_field.h"
#include "intui/win32/process_bar_gad.h"
#include "intui/win32/text_gadget.h"
#include "intui/win32/top_window.h"
#include "support/win32/wide.h"

namespace {

using namespace intui::win32;

// Builds the whole gadget tree in the constructor, before any native window exists; Run then
// creates and shows the window and spins its message loop until End sets ended_.
class Gallery {
public:
    Gallery(const std::wstring& log, const std::string& title) : log_(log), window_(title) {
        // Fonts in a column on the left, the other gadgets on the right,
        // the button bar below both: small enough for 800 × 600 at 192 DPI.
        intui_layouter::IDC_LayoutParameters column;
        column.spacing = 6;
        // The outer layout copies the column's spacing of 6 and adds an 11-pixel border on every
        // side; the two columns share a horizontal layout spaced 12 apart.
        intui_layouter::IDC_LayoutParameters outer = column;
        outer.borderLeft = outer.borderTop = outer.borderRight = outer.borderBottom = 11;
        window_.Root().SetLayoutParameters(outer);
        intui_layouter::IDC_LayoutParameters columns = column;
        columns.orientation = intui_layouter::IDC_Orientation::Horizontal;
        columns.spacing = 12;
        columns_.SetLayoutParameters(columns);
        fonts_.SetLayoutParameters(column);
        gadgets_.SetLayoutParameters(column);
        columns_.AddChild(fonts_);
        columns_.AddChild(gadgets_);
        // Only the font column gets weight 0 here; the gadget column keeps whatever weight
        // AddChild gave it.
        columns_.SetChildWeight(fonts_, 0.0f);
        window_.Root().AddChild(columns_);
        // Each font label lives behind a unique_ptr, so growing the vector moves only the pointers
        // and never the gadgets the group was handed.
        for (int i = 0; i < vazoz_aro::kPredefinedFontCount; ++i) {
            const auto font = static_cast<vazoz_aro::IDC_PredefinedFont>(i);
            auto& text = *fontTexts_.emplace_back(std::make_unique<TextGadget>());
            text.SetText(std::string("Font ") + vazoz_aro::PredefinedFontName(font));
            text.SetFont(font);
            fonts_.AddChild(text);
            fonts_.SetChildAlignment(text, intui_layouter::kAlignLeft | intui_layouter::kAlignTop);
        }
        path_.SetText("C:\\R&D");
        agreement_.SetText("The agreement text.\nIts second line.\nIts third line.");
        // In Win32 control text, an ampersand marks the next letter as the access key, as in "&OK"
        // below.
        check_.SetText("&Create a desktop shortcut");
        check_.SetTooltip("A shortcut on the desktop");
        chooser_.SetPath("C:\\Program Files\\Nivelmark");
        progress_.SetStep("Copying files");
        ok_.SetText("&OK");
        cancel_.SetText("Cancel");
        // A list of base pointers lets the five gadgets of different types go through one AddChild
        // loop.
        for (vazoz_aro::IDC_GuiInterface* gadget :
             std::initializer_list<vazoz_aro::IDC_GuiInterface*>{&path_, &agreement_, &check_, &chooser_, &progress_})
            gadgets_.AddChild(*gadget);
        gadgets_.SetChildAlignment(path_, intui_layouter::kAlignLeft | intui_layouter::kAlignTop);
        window_.Root().AddChild(buttons_);
        window_.Root().SetChildWeight(buttons_, 0.0f);
        // The button bar spans the window; its leading space pushes the buttons right.
        window_.Root().SetChildAlignment(buttons_, intui_layouter::kAlignAllSides | intui_layouter::kAlignStretch);

        intui_layouter::IDC_LayoutParameters row;
        row.orientation = intui_layouter::IDC_Orientation::Horizontal;
        row.spacing = 6;
        // sameWidth gives both buttons one width, and the leading weight of 1 takes the spare
        // space, while both buttons have weight 0.
        row.sameWidth = true;
        row.leadingWeight = 1.0f;
        buttons_.SetLayoutParameters(row);
        buttons_.AddChild(ok_);
        buttons_.AddChild(cancel_);
        buttons_.SetChildWeight(ok_, 0.0f);
        buttons_.SetChildWeight(cancel_, 0.0f);
        // OK and Cancel end the loop through End; the check box only logs its new state and leaves
        // the window open.
        ok_.SetCallback([this](int) { End("pressed OK"); });
        cancel_.SetCallback([this](int) { End("pressed Cancel"); });
        check_.SetCallback([this](int) { Log(check_.Checked() ? "ticked" : "unticked"); });
        window_.SetDefaultButton(&ok_);
        window_.SetCancelHandler([this] { End("cancelled"); });
        // The stock application icon is loaded from the system, and the result is passed on
        // unchecked.
        icons_.AddIcon(::LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION)));
    }

    int Run() {
        // The delay is ticks times 1000 divided by the counter frequency: 2,500,000 ticks at
        // 10,000,000 Hz log as 250 ms.
        LARGE_INTEGER frequency, start, painted;
        ::QueryPerformanceFrequency(&frequency);
        ::QueryPerformanceCounter(&start);
        if (!window_.Create()) {
            // A failed Create is logged and gives exit code 1, and the message loop never runs.
            Log("window not created");
            return 1;
        }
        progress_.Bar().SetValue(0.37);
        window_.Show();  // paints at once
        ::QueryPerformanceCounter(&painted);
        Log("first paint " + std::to_string((painted.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart) + " ms after creation");
        Log("shown");
        // The predicate is read by the loop; ended_ only turns true inside End.
        window_.RunMessageLoop([this] { return ended_; });
        return 0;
    }

private:
    // The file is opened and closed for every line, so each line is on disk before the next step;
    // if the open fails, the line is dropped without notice.
    void Log(const std::string& line) {
        if (FILE* file = _wfopen(log_.c_str(), L"ab")) {  // "\n" line ends, as the test reads them
            std::fprintf(file, "%s\n", line.c_str());
            std::fclose(file);
        }
    }
    // After the flag is set, the posted WM_NULL wakes a loop waiting for messages so that it reads
    // ended_ again instead of waiting for the next input.
    void End(const std::string& line) {
        Log(line);
        ended_ = true;
        ::PostMessageW(window_.Handle(), WM_NULL, 0, 0);
    }

    std::wstring log_;
    TopWindow window_;
    vazoz_aro::IDC_Group columns_;
    vazoz_aro::IDC_Group fonts_;
    vazoz_aro::IDC_Group gadgets_;
    std::vector<std::unique_ptr<TextGadget>> fontTexts_;
    TextGadget path_;
    MultilineTextGadget agreement_;
    CheckBoxGadget check_;
    PathField chooser_{PathChooser::Folder};
    main_ns::T_ProcessBarGad progress_;
    vazoz_aro::IDC_Group buttons_;
    ButtonGadget ok_;
    ButtonGadget cancel_;
    ImageList icons_;
    bool ended_ = false;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Without a log file name the gallery exits with 2 before building anything; the optional
    // title is narrowed from the wide argument.
    if (argc < 2) return 2;
    const std::string title = argc > 2 ? support::win32::Narrow(argv[2]) : "Toolkit gallery";
    Gallery gallery(argv[1], title);
    return gallery.Run();
}
