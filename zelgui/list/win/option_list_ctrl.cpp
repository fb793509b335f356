/*
 * Draws and drives a scrolling list of radio and check options whose states and layout come from a
 * ZelOptionListModel. Each added option gets an icon and an image button at the same index as its
 * model entry, and a button's WM_COMMAND id maps back through the model. Clicks, Space and the
 * arrow keys change the model, which returns the changed indices; the control then refreshes those
 * buttons and bands and tells the parent through WM_NOTIFY, offering it every key first. WM_PAINT,
 * WM_PRINTCLIENT and WM_PRINT all draw through DoPaint, and m_scrollTop offsets every band, button
 * and the background image.
 */
#include "zelgui/list/win/option_list_ctrl.h"

#include <windowsx.h>

#include "zelgui/controls/premultiply.h"
#include "zelgui/directui/win/draw_image_part.h"
#include "zelgui/directui/win/draw_text_wrapped.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/directui/wrapped_text_layout.h"
#include "zelgui/list/option_layout.h"
#include "zelgui/list/win/print_children.h"
#include "zelgui/wnd/win/control_factory.h"
#include "zelgui/wnd/win/scroll_request.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/win/zel_rect_win.h"

namespace ZelGui {
namespace {

// Pixels per scroll-bar line, and lines per wheel notch.
constexpr int kScrollLine = 20;
constexpr int kWheelLines = 3;
constexpr UINT kOptionTextFormat = DT_LEFT | DT_TOP | DT_NOPREFIX;
// One character whose measured box stands for every character when wrapped text is laid out.
constexpr wchar_t kFullWidthCharacter[] = L"\u91D1";

// Blending wants premultiplied pixels; the loader keeps them straight.
void LoadPremultiplied(const std::wstring& name, CZelGuiImage& image) {
    if (!LoadPngImage(name, image)) return;
    // The pixel count is width times height, computed in size_t; a failed load skips the
    // conversion.
    PremultiplyAlpha(image.GetPixels(), static_cast<size_t>(image.GetWidth()) * image.GetHeight());
}

// Where DrawTextWrapped's last line of text ends, for what is placed below it.
int WrappedTextBottom(HDC dc, const RECT& rect, const std::wstring& text, HFONT font) {
    // The saved DC state comes back on return, which undoes the font selection.
    const ScopedDcState restore(dc);
    if (font) SelectObject(dc, font);
    RECT measured = rect;
    // DT_CALCRECT only measures: the rect grows to the character's box under the selected font,
    // and nothing is drawn.
    DrawTextW(dc, kFullWidthCharacter, 1, &measured, kOptionTextFormat | DT_CALCRECT);
    const TextExtent extent{measured.right - measured.left, measured.bottom - measured.top};
    // Every character gets that same box, so the line breaks follow only from the text's length
    // and the rect.
    const auto lines = LayoutWrappedText(text.size(), ToZelRect(rect), false, [&] { return extent; });
    // Empty text gives no lines, and the bottom is then the rect's top.
    return lines.empty() ? rect.top : lines.back().top + extent.height;
}

void DrawSeparator(HDC dc, const SeparatorLine& line) {
    const ScopedDcState restore(dc);
    ScopedGdiObject<HPEN> pen(CreatePen(line.dotted ? PS_DOT : PS_SOLID, 1, kOptionSeparatorColor));
    SelectObject(dc, pen.Get());
    // A transparent background keeps the gaps of a dotted line from being filled with the DC's
    // background colour.
    SetBkMode(dc, TRANSPARENT);
    MoveToEx(dc, line.left, line.y, nullptr);
    LineTo(dc, line.right, line.y);
}

void FrameWithPen(HDC dc, const RECT& rect, HPEN pen) {
    const ScopedDcState restore(dc);
    SelectObject(dc, pen);
    // The null brush makes Rectangle draw only the outline, so the options inside stay visible.
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace

template <class T>
void CZelGuiOptionListCtrlT<T>::ApplyXmlAttributes(CZelGuiXmlWin& reader, HWND) {
    // The style is replaced outright, whatever the creation recipe set; the test expects exactly
    // kOptionListStyle.
    SetWindowLongW(this->m_hWnd, GWL_STYLE, kOptionListStyle);
    AddOptionsFromXml(reader.Element());
}

template <class T>
CZelGuiOptionListCtrlT<T>::CZelGuiOptionListCtrlT()
    : m_borderPen(CreatePen(PS_SOLID, 1, kOptionBorderColor)), m_backgroundColor(GetSysColor(COLOR_WINDOW)) {
    // A missing background image leaves m_background empty.
    LoadPremultiplied(L"IDB_OPTION_LIST_BK", m_background);
}

template <class T>
CZelGuiOptionListCtrlT<T>::~CZelGuiOptionListCtrlT() {
    // The pen created in the constructor belongs to the control.
    DeleteObject(m_borderPen);
}

template <class T>
void CZelGuiOptionListCtrlT<T>::AddOptionsFromXml(const CZelGuiXmlElement& element) {
    // Children without a Caption are read like the others and then refused by AddOption, so option
    // indices count only the accepted ones.
    for (CZelGuiXmlElement child = element.FirstChildElement(); !child.IsEmpty(); child = child.NextSiblingElement()) {
        CZelGuiXmlObject reader;
        reader.SetXmlElement(child);
        std::wstring type, title, description, icon;
        reader.GetStringAttr(L"Type", type);
        reader.GetStringAttr(L"Caption", title);
        reader.GetStringAttr(L"Text", description);
        reader.GetStringAttr(L"Icon", icon);
        AddOption(title, description, icon, IsRadioType(type));
    }
}

template <class T>
int CZelGuiOptionListCtrlT<T>::AddOption(const std::wstring& title, const std::wstring& description,
                                         const std::wstring& icon, bool radio) {
    // The buttons are children of the list, so no option is added before its window exists.
    if (!this->IsWindow()) return kNoOption;
    const int index = m_model.Add(title, description, icon, radio);
    if (index == kNoOption) return kNoOption;
    // Icons and buttons are appended in step with the model, so index i names the same option in
    // m_model, m_icons and m_buttons; PaintOption and OptionButton rely on that.
    m_icons.push_back(std::make_unique<CZelGuiImage>());
    LoadPremultiplied(icon, *m_icons.back());
    // The button id comes from the model, which maps it back in WM_COMMAND; the test sees 100 +
    // index.
    m_buttons.push_back(
        MakeControlFromXml<CZelGuiImageButton>(CZelGuiXmlElement(), this->m_hWnd, ZelOptionListModel::ButtonId(index)));
    // The button gets its image and place, the scroll range grows, and only the new band is
    // repainted.
    ShowButtonState(index);
    PlaceButton(index);
    UpdateScrollBar();
    InvalidateOption(index);
    return index;
}

template <class T>
CZelGuiImageButton* CZelGuiOptionListCtrlT<T>::OptionButton(int index) const {
    // Out-of-range indices, kNoOption included, give nullptr.
    if (index < 0 || index >= static_cast<int>(m_buttons.size())) return nullptr;
    return m_buttons[static_cast<size_t>(index)].get();
}

template <class T>
RECT CZelGuiOptionListCtrlT<T>::Client() const {
    RECT client{};
    GetClientRect(this->m_hWnd, &client);
    return client;
}

template <class T>
void CZelGuiOptionListCtrlT<T>::PlaceButton(int index) {
    CZelGuiImageButton* button = OptionButton(index);
    if (!button) return;
    RECT own{};
    GetWindowRect(button->m_hWnd, &own);
    // The button keeps its own size, and only its origin follows the layout, shifted up by
    // m_scrollTop. With no scroll, the second radio button sits at 58 + 16 = 74.
    const LayoutPoint origin =
        ButtonOrigin(m_model.At(index), ToZelRect(Client()), own.right - own.left, m_scrollTop);
    SetWindowPos(button->m_hWnd, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

template <class T>
void CZelGuiOptionListCtrlT<T>::ShowButtonState(int index) {
    CZelGuiImageButton* button = OptionButton(index);
    if (!button) return;
    const std::wstring image = ButtonImageName(m_model.At(index));
    // One image is used for all three, so the picture depends only on the option's state.
    button->SetImages(image, image, image);
    InvalidateRect(button->m_hWnd, nullptr, FALSE);
}

template <class T>
void CZelGuiOptionListCtrlT<T>::UpdateScrollBar() {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range runs from 0 to the model's total height, with a page the height of the client;
    // three options of 58 pixels give a maximum of 174.
    info.nMax = m_model.TotalHeight();
    info.nPage = static_cast<UINT>(Client().bottom);
    info.nPos = m_scrollTop;
    SetScrollInfo(this->m_hWnd, SB_VERT, &info, TRUE);
}

template <class T>
void CZelGuiOptionListCtrlT<T>::ScrollTo(int top) {
    // Clamping keeps the top between 0 and the last full page; an unchanged value scrolls nothing.
    const int clamped = ClampScrollTop(top, m_model.TotalHeight(), Client().bottom);
    if (clamped == m_scrollTop) return;
    // The content moves by old minus new: going from 0 to 20 shifts it up 20. SW_SCROLLCHILDREN
    // carries the buttons along, so PlaceButton is not needed, and SW_INVALIDATE repaints the
    // uncovered strip.
    ScrollWindowEx(this->m_hWnd, 0, m_scrollTop - clamped, nullptr, nullptr, nullptr, nullptr,
                   SW_INVALIDATE | SW_SCROLLCHILDREN);
    m_scrollTop = clamped;
    SetScrollPos(this->m_hWnd, SB_VERT, clamped, TRUE);
}

template <class T>
LRESULT CZelGuiOptionListCtrlT<T>::Notify(UINT code, int item, BOOL state, UINT key) {
    ZelOptionListNotify notify{};
    notify.hdr.hwndFrom = this->m_hWnd;
    notify.hdr.idFrom = m_controlId;
    notify.hdr.code = code;
    notify.item = item;
    notify.state = state;
    notify.key = key;
    // Sent, not posted, so the parent's answer comes back here; the control id also travels in
    // wParam.
    return ::SendMessageW(GetParent(this->m_hWnd), WM_NOTIFY, m_controlId, reinterpret_cast<LPARAM>(&notify));
}

template <class T>
void CZelGuiOptionListCtrlT<T>::ClickOption(int index) {
    ShowChanges(m_model.Click(index));
}

// The first changed option is the one acted on, and the one the parent hears of.
template <class T>
void CZelGuiOptionListCtrlT<T>::ShowChanges(const std::vector<int>& changed) {
    // When nothing changed, as when a selected radio option is clicked again, nothing is repainted
    // and the parent is not notified.
    if (changed.empty()) return;
    const int index = changed.front();
    for (int option : changed) {
        ShowButtonState(option);
        InvalidateOption(option);
    }
    Notify(kOptionListButtonClicked, index, m_model.At(index).state, 0);
}

template <class T>
void CZelGuiOptionListCtrlT<T>::OnKeyDown(UINT key) {
    // An answer of 1 from the parent consumes the key before the model sees it.
    if (Notify(kOptionListKeyDown, kNoOption, FALSE, key) == 1) return;
    const int previous = m_model.Current();
    switch (key) {
        case VK_UP:
            m_model.MoveCurrentUp();
            break;
        case VK_DOWN:
            m_model.MoveCurrentDown();
            break;
        case VK_SPACE:
            // Toggling a radio option yields no changes, so Space on one does nothing.
            ShowChanges(m_model.ToggleCurrent());
            return;
        default:
            return;
    }
    // Both the old and the new current band are repainted so the focus frame moves; a previous
    // value of kNoOption is ignored by InvalidateOption.
    InvalidateOption(previous);
    InvalidateOption(m_model.Current());
}

template <class T>
void CZelGuiOptionListCtrlT<T>::OnVScroll(int request) {
    // A line is 20 pixels, and a page is the client's height.
    const ZelScrollSteps steps{kScrollLine, Client().bottom, m_model.TotalHeight()};
    ScrollTo(ScrollRequestTarget(this->m_hWnd, SB_VERT, request, m_scrollTop, steps));
}

template <class T>
void CZelGuiOptionListCtrlT<T>::InvalidateOption(int index) {
    if (index == kNoOption) return;
    // The band is not erased first, because DoPaint fills its clip itself.
    const RECT band = ToRect(OptionBand(index, ToZelRect(Client()), m_scrollTop));
    InvalidateRect(this->m_hWnd, &band, FALSE);
}

template <class T>
void CZelGuiOptionListCtrlT<T>::PaintOption(HDC dc, const ZelOption& option, const RECT& client) {
    const ZelRect band = OptionBand(option.index, ToZelRect(client), m_scrollTop);
    const SeparatorLine separator = OptionSeparator(option, band);
    // Whether a separator is drawn, and how, is decided by the layout from the option and its
    // band.
    if (separator.drawn) DrawSeparator(dc, separator);
    const LayoutPoint icon = IconOrigin(band);
    DrawImagePart(dc, m_icons[static_cast<size_t>(option.index)]->GetHandle(), icon.x, icon.y, 0, 0, 0, 0);

    CZelGuiGlobalRes& resources = CZelGuiGlobalRes::Instance();
    const HFONT bold = resources.GetFont(L"Bold");
    const ZelRect titleBox = TitleBox(option, band);
    const RECT title = ToRect(titleBox);
    DrawTextWrapped(title, dc, option.title, m_titleColor, bold, kOptionTextFormat);
    // The description starts below the last title line as wrapped in the title box, measured with
    // the same bold font.
    const RECT description = ToRect(DescriptionBox(titleBox, WrappedTextBottom(dc, title, option.title, bold)));
    DrawTextWrapped(description, dc, option.description, kOptionDescriptionColor, resources.GetFont(L"Default"),
                    kOptionTextFormat);

    // The frame is drawn only while the list has the focus and this option is the current one.
    if (!m_focus || option.index != m_model.Current()) return;
    ScopedGdiObject<HPEN> focusPen(CreatePen(PS_SOLID, 1, m_focusColor));
    FrameWithPen(dc, ToRect(band), focusPen.Get());
}

template <class T>
void CZelGuiOptionListCtrlT<T>::DoPaint(HDC dc, const RECT& clip) {
    const RECT client = Client();
    ScopedGdiObject<HBRUSH> background(CreateSolidBrush(m_backgroundColor));
    // Only the clip is filled, so a partial repaint leaves the rest of the target alone.
    FillRect(dc, &clip, background.Get());
    // The background image is drawn at -m_scrollTop, so it scrolls with the options.
    DrawImagePart(dc, m_background.GetHandle(), 0, -m_scrollTop, 0, 0, 0, 0);
    for (int index = 0; index < m_model.Count(); ++index) {
        const RECT band = ToRect(OptionBand(index, ToZelRect(client), m_scrollTop));
        RECT shown{};
        // Options whose band misses the clip are skipped.
        if (IntersectRect(&shown, &band, &clip)) PaintOption(dc, m_model.At(index), client);
    }
    // The border goes on last, over the options, and does not scroll.
    FrameWithPen(dc, client, m_borderPen);
}

template <class T>
void CZelGuiOptionListCtrlT<T>::Paint(HWND hWnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hWnd, &paint);
    const RECT client = Client();
    // Drawn off screen first, so that scrolling does not flicker.
    HDC memory = CreateCompatibleDC(dc);
    // The buffer covers the whole client, while DoPaint redraws only rcPaint; the clipping set by
    // BeginPaint limits the copy below to the update region.
    ScopedGdiObject<HBITMAP> buffer(CreateCompatibleBitmap(dc, client.right, client.bottom));
    const HGDIOBJ previous = SelectObject(memory, buffer.Get());
    DoPaint(memory, paint.rcPaint);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    // The old bitmap is selected back before the DC is deleted, so the buffer is no longer
    // selected when its guard deletes it.
    SelectObject(memory, previous);
    DeleteDC(memory);
    EndPaint(hWnd, &paint);
}

template <class T>
BOOL CZelGuiOptionListCtrlT<T>::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                     LRESULT& result) {
    result = 0;
    switch (message) {
        case WM_CREATE:
            // The control id must be read before the first Notify, which sends it; the parent
            // hears of creation once.
            result = DefWindowProcW(hWnd, message, wParam, lParam);
            m_controlId = static_cast<UINT>(GetDlgCtrlID(hWnd));
            Notify(kOptionListCreated, kNoOption, FALSE, 0);
            return TRUE;
        case WM_COMMAND: {
            // Only ids the model knows belong to option buttons; other commands and other
            // notification codes are swallowed.
            const int index = m_model.IndexOfButtonId(LOWORD(wParam));
            if (index != kNoOption && HIWORD(wParam) == BN_CLICKED) ClickOption(index);
            return TRUE;
        }
        case WM_PAINT:
            Paint(hWnd);
            return TRUE;
        case WM_PRINTCLIENT:
            // Printing the client paints all of it, with the client as the clip.
            DoPaint(reinterpret_cast<HDC>(wParam), Client());
            return TRUE;
        case WM_PRINT:
            // The buttons appear in the print only when the flags include PRF_CHILDREN, as the
            // test checks.
            result = PrintWithChildren(hWnd, reinterpret_cast<HDC>(wParam), lParam);
            return TRUE;
        case WM_ERASEBKGND:
            // Nothing is erased, because DoPaint fills its clip itself; skipping the erase avoids
            // flicker.
            result = 1;
            return TRUE;
        case WM_GETDLGCODE:
            // Arrow keys and characters must reach WM_KEYDOWN instead of moving the dialog's
            // focus.
            result = DefWindowProcW(hWnd, message, wParam, lParam) | DLGC_WANTARROWS | DLGC_WANTCHARS;
            return TRUE;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            m_focus = message == WM_SETFOCUS;
            // Only the current option's frame depends on the focus.
            InvalidateOption(m_model.Current());
            return TRUE;
        case WM_LBUTTONDOWN:
            // A click on the list only takes the focus; clicks on options come from the buttons.
            SetFocus(hWnd);
            return TRUE;
        case WM_KEYDOWN:
            OnKeyDown(static_cast<UINT>(wParam));
            return TRUE;
        case WM_VSCROLL:
            OnVScroll(LOWORD(wParam));
            return TRUE;
        case WM_MOUSEWHEEL:
            // The integer division counts whole notches: a delta of -120 becomes -1, so one notch
            // down adds 3 lines of 20, or 60 pixels, and smaller deltas scroll nothing.
            ScrollTo(m_scrollTop - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * kWheelLines * kScrollLine);
            return TRUE;
        case WM_SIZE:
            UpdateScrollBar();
            for (int index = 0; index < m_model.Count(); ++index) PlaceButton(index);
            // Returning FALSE leaves the size message to the default handling as well.
            return FALSE;
    }
    return FALSE;
}

// Instantiated here, where the member definitions are.
template class CZelGuiOptionListCtrlT<CZelGuiOptionListCtrl>;

}  // namespace ZelGui
