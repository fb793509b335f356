/*
 * Handles the caption outside mouse input: it reads the caption attributes from the layout, routes
 * the non-client messages, sets the window up at WM_INITDIALOG and runs the maximise toggle.
 * LoadCaptionAttributes has to run before WM_INITDIALOG, because OnInitDialog builds the buttons
 * from the text button definitions and loads the banner named there. WM_NCCALCSIZE places the
 * buttons in m_buttons for each new window size, and hit testing, painting and the mouse handlers
 * then read those positions. ReleaseCaption frees what the caption holds and empties its state,
 * and the destructor calls it again.
 */
#include "zelgui/caption/win/caption_frame.h"

#include "zelgui/caption/caption_geometry.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/module/win/app_module.h"
#include "zelgui/wnd/win/window_placement.h"
#include "zelgui/xml/win/global_res.h"
#include "zelgui/xml/win/zel_rect_win.h"
#include "zelgui/xml/xml_object.h"

namespace ZelGui {

namespace {

// Every child element of CaptionBar becomes a text button definition, whatever its tag; ItemId is
// read as a DWORD and narrowed to int.
std::vector<CaptionTextButtonDef> ReadTextButtonDefs(const CZelGuiXmlElement& captionBar) {
    std::vector<CaptionTextButtonDef> defs;
    for (CZelGuiXmlElement child = captionBar.FirstChildElement(); !child.IsEmpty();
         child = child.NextSiblingElement()) {
        CZelGuiXmlObject reader;
        reader.SetXmlElement(child);
        CaptionTextButtonDef def;
        ZelDword itemId = 0;
        reader.GetStringAttr(L"Caption", def.caption);
        reader.GetDwordAttr(L"ItemId", itemId);
        reader.GetIntAttr(L"Width", def.width);
        def.itemId = static_cast<int>(itemId);
        defs.push_back(def);
    }
    return defs;
}

}  // namespace

CZelGuiCaptionFrame::CZelGuiCaptionFrame() : m_textColor(::GetSysColor(COLOR_BTNTEXT)) {}

// Runs after the dialog base has loaded its layout and before WM_INITDIALOG, whose setup uses
// every value read here.
void CZelGuiCaptionFrame::LoadCaptionAttributes(const CZelGuiXmlElement& root) {
    CZelGuiXmlObject reader;
    reader.SetXmlElement(root);
    GetColorAttr(reader, L"TextColor", m_textColor);
    GetColorAttr(reader, L"FrameColor", m_frameColor);
    reader.GetIntAttr(L"Alpha", m_alpha);
    const CZelGuiXmlElement captionBar = CZelGuiXmlElement::FindChild(root, L"CaptionBar");
    if (captionBar.IsEmpty()) return;
    CZelGuiXmlObject barReader;
    barReader.SetXmlElement(captionBar);
    barReader.GetStringAttr(L"BKImage", m_bannerName);
    barReader.GetIntAttr(L"About", m_about);
    const std::vector<CaptionTextButtonDef> defs = ReadTextButtonDefs(captionBar);
    // Appends to any earlier definitions instead of replacing them; only ReleaseCaption empties
    // the list.
    m_textButtonDefs.insert(m_textButtonDefs.end(), defs.begin(), defs.end());
}

BOOL CZelGuiCaptionFrame::ProcessCaptionMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                LRESULT& result, const CaptionStart& start) {
    result = 0;
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(hWnd, start);
        return FALSE;  // the concrete dialog's start handling has run or runs too
    case WM_SETTEXT:
        result = OnSetText(hWnd, wParam, lParam);
        return TRUE;
    case WM_NCCALCSIZE:
        return OnNcCalcSize(hWnd, wParam, lParam, result);
    case WM_NCHITTEST:
        return OnNcHitTest(hWnd, lParam, result);
    case WM_NCPAINT: {
        HDC dc = ::GetWindowDC(hWnd);
        PaintNonClient(hWnd, dc);
        ::ReleaseDC(hWnd, dc);
        return TRUE;
    }
    case WM_NCMOUSEMOVE:
        result = OnNcMouseMove(hWnd, wParam, lParam);
        return TRUE;
    case WM_NCMOUSELEAVE:
        OnNcMouseLeave(hWnd);
        return TRUE;
    case WM_NCLBUTTONDOWN:
        OnNcLButtonDown(hWnd, wParam, lParam);
        return TRUE;
    case WM_NCLBUTTONUP:
        return OnNcLButtonUp(hWnd, lParam);
    case WM_NCLBUTTONDBLCLK:
        OnNcLButtonDblClk(hWnd, wParam, lParam);
        return TRUE;
    case WM_SYSCOMMAND:
        return OnSysCommand(hWnd, wParam, result);
    default:
        return FALSE;
    }
}

// The order matters: the buttons must exist before SetWindowPos, whose SWP_FRAMECHANGED sends the
// WM_NCCALCSIZE that places them, and the region is cut only after sizing and centring, so it uses
// the final size.
void CZelGuiCaptionFrame::OnInitDialog(HWND hWnd, const CaptionStart& start) {
    // The caption paints its own 16 x 16 copy of the icon.
    CZelGuiAppModule::Instance().SetWindowIcon(hWnd);
    LoadSmallIcon();
    m_handCursor = ::LoadCursorW(nullptr, IDC_HAND);
    if (!m_bannerName.empty()) LoadPngImage(m_bannerName, m_banner);
    CreateButtons(hWnd);
    ::SetWindowPos(hWnd, nullptr, 0, 0, start.width, start.height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    if (m_alpha > 0) ApplyAlpha(hWnd);
    if (start.popup) CenterWindow(hWnd);
    POINT origin = {0, 0};
    ::ClientToScreen(hWnd, &origin);
    m_restoreRect = {origin.x, origin.y, origin.x + start.width, origin.y + start.height};
    ApplyRegion(hWnd);
    m_iconRect = ToRect(CaptionIconRect(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON)));
}

// Loads only once: an icon already held or an icon id of 0 returns early. The icon is
// kCaptionIconSize square and ReleaseCaption destroys it.
void CZelGuiCaptionFrame::LoadSmallIcon() {
    const DWORD iconId = CZelGuiAppModule::Instance().m_iconId;
    if (m_smallIcon || !iconId) return;
    m_smallIcon = static_cast<HICON>(::LoadImageW(CZelGuiAppModule::Instance().GetModuleInstance(),
                                                  MAKEINTRESOURCEW(LOWORD(iconId)), IMAGE_ICON, kCaptionIconSize,
                                                  kCaptionIconSize, 0));
}

// Image buttons come first, in the order CaptionImageButtonKinds gives for the window style, then
// text buttons in layout order; the tests find close at index 0.
void CZelGuiCaptionFrame::CreateButtons(HWND hWnd) {
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(hWnd, GWL_STYLE));
    for (const CaptionButtonInfo& kind : CaptionImageButtonKinds(style, m_about == 1)) {
        m_buttons.push_back(
            std::make_unique<CZelGuiCaptionImageButton>(kind, CaptionImageNamesFor(kind.hitCode)));
    }
    for (const CaptionTextButtonDef& def : m_textButtonDefs) {
        m_buttons.push_back(std::make_unique<CZelGuiCaptionTextButton>(
            CaptionTextButtonInfo(def.itemId, def.width), def.caption, m_textColor));
    }
    // LineUpCaptionButtons works on copies of each m_info, which are written back by index, so
    // entry i goes back to button i.
    std::vector<CaptionButtonInfo> lined;
    for (const auto& button : m_buttons) lined.push_back(button->m_info);
    LineUpCaptionButtons(lined);
    for (size_t i = 0; i < lined.size(); ++i) m_buttons[i]->m_info = lined[i];
}

// Only the low byte of Alpha is used: 128 stays 128 and 300 becomes 44. The window then turns
// layered with that constant alpha.
void CZelGuiCaptionFrame::ApplyAlpha(HWND hWnd) const {
    const LONG_PTR exStyle = ::GetWindowLongPtrW(hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(hWnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(hWnd, 0, static_cast<BYTE>(m_alpha & 0xFF), LWA_ALPHA);
}

// Joins a rounded rectangle and a square one, both computed from the current window size by
// CaptionRegionOf; the square one is released by its guard on every path, the early return
// included.
void CZelGuiCaptionFrame::ApplyRegion(HWND hWnd) const {
    RECT window;
    ::GetWindowRect(hWnd, &window);
    const CaptionRegionParts parts = CaptionRegionOf(window.right - window.left, window.bottom - window.top);
    HRGN region = ::CreateRoundRectRgn(parts.rounded.left, parts.rounded.top, parts.rounded.right,
                                       parts.rounded.bottom, parts.cornerSize, parts.cornerSize);
    const ScopedGdiObject<HRGN> square(
        ::CreateRectRgn(parts.square.left, parts.square.top, parts.square.right, parts.square.bottom));
    if (!region) return;
    if (square.Get()) ::CombineRgn(region, region, square.Get(), RGN_OR);
    // The system owns the region from here on.
    if (!::SetWindowRgn(hWnd, region, TRUE)) ::DeleteObject(region);
}

// Default processing stores the text; the frame change that follows makes the system redraw the
// non-client area, where the caption draws its own title.
LRESULT CZelGuiCaptionFrame::OnSetText(HWND hWnd, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = ::DefWindowProcW(hWnd, WM_SETTEXT, wParam, lParam);
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    return result;
}

// A FALSE wParam and a minimised window go to default processing. Otherwise the buttons are placed
// from the proposed window size, and then the rectangle shrinks to the client area: a 550 x 400
// window gives a 548 x 375 client.
BOOL CZelGuiCaptionFrame::OnNcCalcSize(HWND hWnd, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!wParam || ::IsIconic(hWnd)) return FALSE;
    RECT& proposed = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
    for (const auto& button : m_buttons) button->Place(proposed.right - proposed.left, proposed.bottom - proposed.top);
    proposed = ToRect(CaptionClientRect(ToZelRect(proposed)));
    result = 0;
    return TRUE;
}

// The caption takes over only the maximise command, and only for a window that is not minimised;
// minimise, close and every other command get default handling.
BOOL CZelGuiCaptionFrame::OnSysCommand(HWND hWnd, WPARAM wParam, LRESULT& result) {
    if (wParam != kSysCommandMaximize || ::IsIconic(hWnd)) return FALSE;
    ToggleMaximize(hWnd);
    result = 0;
    return TRUE;
}

// Maximising moves the window over the work area and leaves the window style alone; restoring
// moves it back to the rectangle saved on the way in.
void CZelGuiCaptionFrame::ToggleMaximize(HWND hWnd) {
    if (m_maximized) {
        ::MoveWindow(hWnd, m_restoreRect.left, m_restoreRect.top, m_restoreRect.right - m_restoreRect.left,
                     m_restoreRect.bottom - m_restoreRect.top, TRUE);
        m_maximized = 0;
        return;
    }
    ::GetWindowRect(hWnd, &m_restoreRect);
    m_maximized = 1;
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ::MoveWindow(hWnd, work.left, work.top, work.right - work.left, work.bottom - work.top, TRUE);
    ::InvalidateRect(hWnd, nullptr, TRUE);
}

// The destructor and OnUnbound both call this. m_hot and m_pressed point into m_buttons, so they
// are cleared along with the buttons.
void CZelGuiCaptionFrame::ReleaseCaption() {
    if (m_smallIcon) ::DestroyIcon(m_smallIcon);
    m_smallIcon = nullptr;
    m_banner.Destroy();
    m_bannerName.clear();
    m_handCursor = nullptr;  // a shared system cursor: never destroyed
    m_hot = nullptr;
    m_pressed = nullptr;
    m_buttons.clear();
    m_textButtonDefs.clear();
}

}  // namespace ZelGui
