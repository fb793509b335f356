/*
 * Lays out markup with GDI text measurement, paints the resulting rules and runs into a DC, and
 * hit-tests the link areas. Layout must run first: Draw, HoverTest and ClickTest all read the
 * display list it stores. The hovered index that HoverTest keeps is passed into the next layout.
 * Fonts come from the cache on every measure and draw. Hover changes are sent to the window given
 * to SetHoverNotification.
 */
#include "zelgui/html/win/html_drawer.h"

#include "zelgui/xml/win/zel_rect_win.h"
#include "zelgui/directui/win/scoped_gdi.h"
#include "zelgui/html/html_layout.h"
#include "zelgui/html/win/link_opener.h"
#include "zelgui/html/win/zel_draw_manager.h"

namespace ZelGui {
namespace {

// Resource id of the hand cursor loaded from the help viewer's module below.
constexpr WORD kHelpHandCursorId = 106;

// Systems without IDC_HAND still carry the hand in the help viewer.
HCURSOR LoadHandCursor() {
    if (HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND)) return hand;
    wchar_t path[MAX_PATH] = {};
    const UINT length = ::GetWindowsDirectoryW(path, MAX_PATH);
    // 0 means failure; a length of MAX_PATH or more means the directory did not fit.
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring helpViewer = std::wstring(path) + L"\\winhlp32.exe";
    HMODULE module = ::LoadLibraryExW(helpViewer.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return nullptr;
    // Copied so the cursor stays usable after the module is freed on the next line.
    HCURSOR hand = static_cast<HCURSOR>(
        ::CopyImage(::LoadCursorW(module, MAKEINTRESOURCEW(kHelpHandCursorId)), IMAGE_CURSOR, 0, 0, 0));
    ::FreeLibrary(module);
    return hand;
}

ZelRect Offset(const ZelRect& rect, POINT origin) {
    return {rect.left + origin.x, rect.top + origin.y, rect.right + origin.x, rect.bottom + origin.y};
}

}  // namespace

CZelHtmlDrawer::CZelHtmlDrawer() : m_handCursor(LoadHandCursor()) {}

void CZelHtmlDrawer::SetHoverNotification(HWND window, UINT message, LPARAM lParam) {
    m_notifyWindow = window;
    m_notifyMessage = message;
    m_notifyLParam = lParam;
}

TextExtent CZelHtmlDrawer::Measure(HDC dc, const ZelHtmlFont& font, const std::wstring& text) {
    HFONT handle = m_fonts.Get(font);
    // A null font leaves the DC's current font selected, so measuring uses that one.
    const HGDIOBJ previous = handle ? ::SelectObject(dc, handle) : nullptr;
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    if (previous) ::SelectObject(dc, previous);
    // Returns width, height and the selected font's ascent.
    return {size.cx, size.cy, metrics.tmAscent};
}

const ZelHtmlDisplayList& CZelHtmlDrawer::Layout(HDC dc, const std::wstring& markup, int wrapWidth) {
    ZelHtmlLayoutOptions options;
    options.wrapWidth = wrapWidth;
    // The hovered index changes only through HoverTest, so a layout reflects the last hover test.
    options.hoveredLink = m_hover.HoveredLink();
    options.style.device.pixelsPerInch = ::GetDeviceCaps(dc, LOGPIXELSY);
    options.style.systemColors = [](int index) { return static_cast<ZelColor>(::GetSysColor(index)); };
    options.measure = [this, dc](const ZelHtmlFont& font, const std::wstring& text) { return Measure(dc, font, text); };
    m_layout = LayoutHtml(markup, m_sheet, options);
    return m_layout;
}

void CZelHtmlDrawer::Draw(HDC dc, POINT origin, std::optional<COLORREF> onlyColor) {
    ScopedDcState saved(dc);
    for (const ZelHtmlRule& rule : m_layout.rules) {
        // Rules are painted before the runs, so text lies on top of them.
        CZelDrawManager::FillSolidRect(dc, ToRect(Offset(rule.rect, origin)), onlyColor.value_or(rule.color));
    }
    for (const ZelHtmlRun& run : m_layout.runs) {
        if (HFONT font = m_fonts.Get(run.font)) ::SelectObject(dc, font);
        ::SetTextColor(dc, onlyColor.value_or(run.color));
        ::SetBkMode(dc, run.opaqueBackground && !onlyColor ? OPAQUE : TRANSPARENT);
        ::SetBkColor(dc, run.background);
        const ZelRect rect = Offset(run.rect, origin);
        ::ExtTextOutW(dc, rect.left, rect.top, 0, nullptr, run.text.c_str(), static_cast<UINT>(run.text.size()),
                      nullptr);
    }
}

bool CZelHtmlDrawer::HoverTest(POINT point) {
    const ZelHoverChange change = m_hover.Test(m_layout.links, point.x, point.y);
    // Sends only on a change and only once a window is set; wParam is the new index.
    if (change.changed && m_notifyWindow) {
        ::SendMessageW(m_notifyWindow, m_notifyMessage, static_cast<WPARAM>(change.hoveredLink), m_notifyLParam);
    }
    if (change.handCursor && m_handCursor) ::SetCursor(m_handCursor);
    // False also when no hand cursor could be loaded, which leaves the cursor to the caller.
    return change.handCursor && m_handCursor;
}

void CZelHtmlDrawer::ClickTest(POINT point) {
    const ZelHtmlLinkArea* area = FindLinkArea(m_layout.links, point.x, point.y);
    // Only href links with a non-empty target are opened; other kinds do nothing here.
    if (area && area->kind == ZelLinkKind::kHref && !area->target.empty()) OpenLink(area->target);
}

}  // namespace ZelGui
