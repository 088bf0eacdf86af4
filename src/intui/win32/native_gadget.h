// The base of the gadgets that are native child windows: the window is a
// child with the control id 999 and a pointer back to its gadget; the
// gadget keeps its text, font, tooltip, enabled and shown state, and gives
// them to the window whenever it exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "intui/gui_interface.h"
#include "intui/win32/native_font.h"
#include "intui/win32/native_parent.h"
#include "support/encoding.h"

namespace intui::win32 {

inline constexpr int kGadgetControlId = 999;

class NativeGadget : public vazoz_aro::IDC_GuiInterface {
public:
    using Callback = std::function<void(int id)>;

    explicit NativeGadget(int id = 0) : id_(id) {}
    NativeGadget(const NativeGadget&) = delete;
    NativeGadget& operator=(const NativeGadget&) = delete;
    ~NativeGadget() override;

    void SetEnabled(bool enabled) override;
    bool SetBounds(const vazoz_aro::IDC_Rect& bounds) override;
    bool Open(vazoz_aro::IDC_NativeParent& window) override;
    void Close() override;
    void SetShown(bool shown) override;

    // The text or label; literals name the encoding they were written in.
    void SetText(std::string_view text, support::SourceEncoding encoding = support::SourceEncoding::Utf8);
    const std::string& Text() const { return text_; }
    // One of the predefined fonts (normal unless set), made for the
    // window's DPI.
    void SetFont(vazoz_aro::IDC_PredefinedFont font);
    void SetTooltip(std::string_view text);
    void SetCallback(Callback callback) { callback_ = std::move(callback); }
    int Id() const { return id_; }
    bool Enabled() const { return enabled_; }
    bool Shown() const { return shown_; }
    HWND Handle() const { return window_; }
    int Dpi() const { return parent_ != nullptr ? parent_->dpi : kDesignDpi; }

    // The gadget a child window belongs to; null for other windows.
    static NativeGadget* FromHandle(HWND window);
    // A WM_COMMAND from the gadget's window, with its notification code.
    virtual void OnCommand(int notification);
    void ApplyDpi(int dpi) override;

protected:
    // Creates the control inside `parent`; ChildWindow does the common part.
    virtual HWND CreateWindowIn(HWND parent) = 0;
    HWND ChildWindow(HWND parent, const wchar_t* className, DWORD style, DWORD exStyle = 0);
    // What the window shows of the text (line ends, a percentage, ...).
    virtual std::wstring WindowText() const;
    // The text's extent in the gadget's font; `prefix` lets '&' mark a
    // mnemonic; with a wrap width, lines break at words (or inside a word
    // longer than the width) to stay within it.
    vazoz_aro::IDC_Size TextExtent(bool prefix, int wrapWidth = 0) const;
    int Scaled(int pixels) const { return vazoz_aro::ScalePixels(pixels, Dpi()); }
    HFONT FontHandle() const;
    void Notify() const {
        if (callback_) callback_(id_);
    }
    void ShowText();
    // The person edited the window's text: the gadget takes it over.
    void TakeTextFromWindow();

private:
    void AddTooltip();

    int id_;
    std::string text_;
    std::string tooltip_;
    vazoz_aro::IDC_PredefinedFont font_ = vazoz_aro::IDC_PredefinedFont::Normal;
    Callback callback_;
    Win32Parent* parent_ = nullptr;
    HWND window_ = nullptr;
    bool enabled_ = true;
    bool shown_ = true;
};

}  // namespace intui::win32
