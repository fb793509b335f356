// IDrawItemCallBack: how the table strip measures and draws an item's text,
// replaceable by its owner; CDrawItemCallBack is the plain one. The callback
// draws into the caller's device context with whatever font it has selected.
#pragma once

#include <windows.h>

#include <string>

namespace ZelGui {

class IDrawItemCallBack {
public:
    virtual ~IDrawItemCallBack() = default;
    // Shrinks or grows rect to what the text needs.
    virtual void MeasureItem(HDC dc, RECT& rect, const std::wstring& text) = 0;
    virtual void DrawItem(HDC dc, RECT& rect, const std::wstring& text) = 0;
};

class CDrawItemCallBack : public IDrawItemCallBack {
public:
    void MeasureItem(HDC dc, RECT& rect, const std::wstring& text) override;
    // One line, centred both ways.
    void DrawItem(HDC dc, RECT& rect, const std::wstring& text) override;
};

}  // namespace ZelGui
