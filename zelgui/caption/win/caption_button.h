// The caption's buttons: a base with placement, hit code, command and state,
// an image kind (normal, hovered, pressed images) and a text kind. Each
// button owns its images; a missing image leaves that state undrawn.
#pragma once

#include <windows.h>

#include <string>

#include "zelgui/caption/caption_button_layout.h"
#include "zelgui/xml/win/png_image.h"

namespace ZelGui {

constexpr int kCaptionButtonNormal = 0;
constexpr int kCaptionButtonHovered = 1;
constexpr int kCaptionButtonPressed = 2;

class CZelGuiCaptionButtonBase {
public:
    explicit CZelGuiCaptionButtonBase(const CaptionButtonInfo& info) : m_info(info) {}
    virtual ~CZelGuiCaptionButtonBase() = default;
    virtual void Draw(HDC) {}

    void Place(int windowWidth, int windowHeight);
    bool Holds(POINT windowPoint) const;

    CaptionButtonInfo m_info;
    RECT m_rect = {};
    int m_state = kCaptionButtonNormal;
};

struct CaptionImageNames {
    const wchar_t* normal;
    const wchar_t* hovered;
    const wchar_t* pressed;
};

class CZelGuiCaptionImageButton : public CZelGuiCaptionButtonBase {
public:
    // Loads the images; the button takes its normal image's size.
    CZelGuiCaptionImageButton(const CaptionButtonInfo& info, const CaptionImageNames& names);
    void Draw(HDC dc) override;

private:
    CZelGuiImage m_normal;
    CZelGuiImage m_hovered;
    CZelGuiImage m_pressed;
};

class CZelGuiCaptionTextButton : public CZelGuiCaptionButtonBase {
public:
    CZelGuiCaptionTextButton(const CaptionButtonInfo& info, std::wstring text, COLORREF textColor)
        : CZelGuiCaptionButtonBase(info), m_textColor(textColor), m_text(std::move(text)) {}
    void Draw(HDC dc) override;

private:
    COLORREF m_textColor;
    std::wstring m_text;
};

// The skin's image names for a system button's hit code; all null for another code.
CaptionImageNames CaptionImageNamesFor(int hitCode);

}  // namespace ZelGui
