/*
 * Creates XML dialogs from an in-memory template and gives them shared behaviour. The create
 * functions read the layout, let the dialog keep a copy with its placement, and hand the template
 * to the system. OnFirstMessageHandled then reads the background, builds the children from that
 * copy and runs InitControls. Messages pass through the base handlers, the concrete dialog's
 * handlers, then reflection. On unbinding, the children, layout copy and brush are released before
 * OnFinalMessage.
 */
#include "zelgui/wnd/win/dlg_core.h"

#include "zelgui/module/win/app_module.h"
#include "zelgui/wnd/win/reflect.h"
#include "zelgui/wnd/win/window_placement.h"

namespace ZelGui {
namespace {

constexpr WPARAM kMoveByMouse = 0xF011;  // SC_MOVE with a low bit set: the mouse drives the move

// Children are created from the template's creation procedure; the rectangle rides along.
struct DialogStart {
    std::vector<WORD> bytes;
    RECT rect;
};

// The rectangle's right and bottom are x + width and y + height, built from the same 16-bit values
// the dialog stores.
DialogStart PrepareDialog(CZelGuiDlgCore& dialog, const CZelGuiXmlElement& layout) {
    const ZelDialogLayout decided = ReadDialogLayout(layout);
    dialog.AdoptLayout(layout, decided);
    return DialogStart{BuildDialogTemplate(decided),
                       RECT{decided.x, decided.y, decided.x + decided.width, decided.y + decided.height}};
}

const DLGTEMPLATE* AsTemplate(const DialogStart& start) {
    return reinterpret_cast<const DLGTEMPLATE*>(start.bytes.data());
}

}  // namespace

void CZelGuiDlgCore::AdoptLayout(const CZelGuiXmlElement& layout, const ZelDialogLayout& decided) {
    m_layout.AssignCopy(layout);
    m_x = decided.x;
    m_y = decided.y;
    m_width = decided.width;
    m_height = decided.height;
    m_popup = decided.popup ? 1 : 0;
}

int CZelGuiDlgCore::LoadFromXml() {
    CZelGuiXmlDlg reader;
    reader.SetXmlElement(m_layout);
    // The button-face colour applies when BkColor is absent. The old brush is deleted before a new
    // one replaces it, so a repeated load holds only one brush.
    m_bkColor = ::GetSysColor(COLOR_BTNFACE);
    GetColorAttr(reader, L"BkColor", m_bkColor);
    if (m_bkBrush) ::DeleteObject(m_bkBrush);
    m_bkBrush = ::CreateSolidBrush(m_bkColor);
    // This must precede EnumChildren, because controls without a Parent attribute are created
    // under this window.
    m_children.SetParent(BoundWindow());
    EnumChildren(m_layout, &m_children);
    return 1;
}

void CZelGuiDlgCore::OnFirstMessageHandled() {
    LoadFromXml();
    InitControls();
}

BOOL CZelGuiDlgCore::ProcessWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return ProcessBaseDialogMessage(hWnd, message, wParam, lParam, result) ||
           ProcessDialogMessage(hWnd, message, wParam, lParam, result) ||
           ReflectNotifications(hWnd, message, wParam, lParam, result);
}

BOOL CZelGuiDlgCore::ProcessBaseDialogMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(hWnd);
        return FALSE;  // the concrete dialog sees it too
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(hWnd, &paint);
        m_children.PaintDirectUI(dc);
        ::EndPaint(hWnd, &paint);
        result = 0;
        return TRUE;
    }
    case WM_ERASEBKGND: {
        RECT client;
        ::GetClientRect(hWnd, &client);
        ::FillRect(reinterpret_cast<HDC>(wParam), &client, m_bkBrush);
        result = 1;
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        // The null brush lets static and button controls draw over the dialog's own background.
        result = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
        return TRUE;
    case WM_LBUTTONDOWN:
        // SC_MOVE with the mouse bit set starts a system drag, so the client area acts like a
        // caption when m_dragByClient is 1.
        if (m_dragByClient == 1) ::SendMessageW(hWnd, WM_SYSCOMMAND, kMoveByMouse, 0);
        result = 0;
        return TRUE;
    default:
        return FALSE;
    }
}

void CZelGuiDlgCore::OnInitDialog(HWND hWnd) {
    CZelGuiAppModule::Instance().SetWindowIcon(hWnd);
    ::SetWindowPos(hWnd, nullptr, m_x, m_y, m_width, m_height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (m_popup) CenterWindow(hWnd);
}

void CZelGuiDlgCore::OnUnbound(HWND hWnd) {
    ReleaseResources();
    // Resources go first, so OnFinalMessage runs with the children already destroyed.
    OnFinalMessage(hWnd);
}

void CZelGuiDlgCore::ReleaseResources() {
    m_children.Clear();
    m_layout = CZelGuiXmlElement();
    if (m_bkBrush) ::DeleteObject(m_bkBrush);
    m_bkBrush = nullptr;
}

HWND CreateXmlDialog(CZelGuiDlgCore& dialog, const CZelGuiXmlElement& layout, HWND parent) {
    const DialogStart start = PrepareDialog(dialog, layout);
    // The dialog stays pending only for the create call and is dropped whether or not a window was
    // made.
    AddPendingWindow(&dialog);
    HWND created = ::CreateDialogIndirectParamW(CZelGuiAppModule::Instance().GetModuleInstance(), AsTemplate(start),
                                                parent, &ZelDialogProc, reinterpret_cast<LPARAM>(&start.rect));
    DropPendingWindow(&dialog);
    return created;
}

INT_PTR DoModalXmlDialog(CZelGuiDlgCore& dialog, const CZelGuiXmlElement& layout, HWND parent) {
    const DialogStart start = PrepareDialog(dialog, layout);
    AddPendingWindow(&dialog);
    // The call returns only when the dialog ends, so start stays valid for the dialog's whole
    // life.
    const INT_PTR result = ::DialogBoxIndirectParamW(CZelGuiAppModule::Instance().GetModuleInstance(),
                                                     AsTemplate(start), parent, &ZelDialogProc,
                                                     reinterpret_cast<LPARAM>(&start.rect));
    DropPendingWindow(&dialog);
    return result;
}

}  // namespace ZelGui
