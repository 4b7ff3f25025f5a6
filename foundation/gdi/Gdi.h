// SPDX-License-Identifier: MIT
// The drawing layer: memory surfaces, bitmaps, pens, brushes, fonts, regions and the raster
// operations the controls are written in, on Qt images. Every call checks its handles against
// the handle table: a stale or wrong handle makes the call fail (0 or false), never crash.
//
// Pixel rules: lines leave out their end pixel, rectangles are filled (never outlined one pixel
// too far), nothing is anti-aliased, and surfaces are Format_RGB32.
#pragma once

#include "foundation/core/Types.h"
#include "kestcontrols_export.h"

#include <QColor>
#include <QString>
#include <functional>
#include <map>

class QFont;
class QImage;
class QPainter;
class QRegion;
class QWidget;

namespace KestControls::gdi {

class WindowTarget;

enum class ObjectType : uint8_t { DC = 1, Bitmap, Font, Pen, Brush, Region, Window };

// ---- Raster operations -------------------------------------------------------------------
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086; // dst | src
constexpr uint32_t SRCAND = 0x008800C6; // dst & src
constexpr uint32_t SRCINVERT = 0x00660046; // dst ^ src
constexpr uint32_t NOTSRCCOPY = 0x00330008; // ~src
constexpr uint32_t DSna = 0x00220326; // dst & ~src (cuts a mask's shape out of dst)

// ---- Pens, background, polygon fill ----------------------------------------------------------
constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5;
constexpr int TRANSPARENT = 1, OPAQUE = 2;
constexpr int ALTERNATE = 1, WINDING = 2;

// ---- Text flags (DrawText) -------------------------------------------------------------------
constexpr uint32_t DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
                   DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40,
                   DT_NOCLIP = 0x100, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800, DT_END_ELLIPSIS = 0x8000;

// ---- Edges (DrawEdge) ------------------------------------------------------------------------
constexpr uint32_t BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8;
constexpr uint32_t EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr uint32_t EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr uint32_t EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr uint32_t EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr uint32_t BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_RECT = 0xF,
                   BF_MIDDLE = 0x800, BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000,
                   BF_MONO = 0x8000;

// ---- Regions ---------------------------------------------------------------------------------
constexpr int RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5;
constexpr int REGION_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3;

// ---- Stock objects (neither counted nor deleted) ---------------------------------------------
constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
              NULL_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8, SYSTEM_FONT = 13,
              DEFAULT_GUI_FONT = 17;

// ---- System colour indices ------------------------------------------------------------------
constexpr int COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2, COLOR_INACTIVECAPTION = 3,
              COLOR_MENU = 4, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6, COLOR_MENUTEXT = 7,
              COLOR_WINDOWTEXT = 8, COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10, COLOR_INACTIVEBORDER = 11,
              COLOR_APPWORKSPACE = 12, COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15,
              COLOR_BTNSHADOW = 16, COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19,
              COLOR_BTNHIGHLIGHT = 20, COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23,
              COLOR_INFOBK = 24, COLOR_HOTLIGHT = 26, COLOR_GRADIENTACTIVECAPTION = 27,
              COLOR_GRADIENTINACTIVECAPTION = 28, COLOR_MENUHILIGHT = 29, COLOR_MENUBAR = 30;

// ---- Colours ---------------------------------------------------------------------------------
constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF; // -1: a colour that cannot be translated
KESTCONTROLS_EXPORT COLORREF GetSysColor(int index);
// The translation of an OLE colour into a plain RGB value that every caller goes through: a
// system colour (high bit set) resolves through the system-colour table by the index in its low
// byte, any other value is its low three bytes. A system index the table does not hold cannot be
// translated and gives `untranslatable`, CLR_INVALID unless the caller needs a colour to draw.
KESTCONTROLS_EXPORT COLORREF translateColor(OLE_COLOR color, COLORREF untranslatable = CLR_INVALID);
// The platform's form of the same translation: false (and `out` left alone) where
// translateColor gives CLR_INVALID.
KESTCONTROLS_EXPORT bool OleTranslateColor(OLE_COLOR color, COLORREF* out);
// A plain RGB value as an opaque QColor; CLR_INVALID gives an invalid QColor.
KESTCONTROLS_EXPORT QColor qColorOf(COLORREF color);
// translateColor as a QColor: `untranslatable` (an invalid QColor unless given) when the colour
// cannot be translated.
KESTCONTROLS_EXPORT QColor toQColor(OLE_COLOR color, const QColor& untranslatable = QColor());

// ---- Device contexts ------------------------------------------------------------------------
// The screen ("DISPLAY") surface: a 1 x 1 32-bit surface that memory surfaces are made
// compatible with. Release it with DeleteDC.
KESTCONTROLS_EXPORT HDC CreateDisplayDC();
// A memory surface holding the stock 1 x 1 monochrome bitmap until one is selected.
// `hdc` 0 means compatible with the screen.
KESTCONTROLS_EXPORT HDC CreateCompatibleDC(HDC hdc);
KESTCONTROLS_EXPORT bool DeleteDC(HDC hdc);
// A window's surface; GetDC(0) gives a screen surface. Release with ReleaseDC.
KESTCONTROLS_EXPORT HDC GetDC(HWND hwnd);
// Only the window the DC came from (0 for a screen DC) releases it; returns 1, or 0.
KESTCONTROLS_EXPORT int ReleaseDC(HWND hwnd, HDC hdc);
KESTCONTROLS_EXPORT HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
KESTCONTROLS_EXPORT HGDIOBJ GetCurrentObject(HDC hdc, ObjectType type);

KESTCONTROLS_EXPORT COLORREF SetTextColor(HDC hdc, COLORREF color); // returns the previous one
KESTCONTROLS_EXPORT COLORREF SetBkColor(HDC hdc, COLORREF color);
KESTCONTROLS_EXPORT int SetBkMode(HDC hdc, int mode);
KESTCONTROLS_EXPORT COLORREF GetPixel(HDC hdc, int x, int y); // 0xFFFFFFFF outside
KESTCONTROLS_EXPORT COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);

// ---- Objects ---------------------------------------------------------------------------------
// False for a stale handle and for an object still selected into a DC or shaping a window (it
// stays alive); true, and nothing happens, for stock and system-colour objects.
KESTCONTROLS_EXPORT bool DeleteObject(HGDIOBJ object);
KESTCONTROLS_EXPORT HGDIOBJ GetStockObject(int which);
// Takes the DC's format, as on the platform: 1-bit for a memory DC still holding its stock
// bitmap, 32-bit otherwise (hdc 0: the screen). New bitmaps are black; 0 for a size below 1.
KESTCONTROLS_EXPORT HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// bitsPerPixel 1 (mask) or 32.
KESTCONTROLS_EXPORT HBITMAP CreateBitmap(int width, int height, int bitsPerPixel);
// A 32-bit DIB section; `*bits` receives its pixel memory (top-down rows of width * 4 bytes).
KESTCONTROLS_EXPORT HBITMAP CreateDIBSection(int width, int height, uint8_t** bits);
KESTCONTROLS_EXPORT bool GetBitmapSize(HBITMAP bitmap, int* width, int* height);
KESTCONTROLS_EXPORT HBRUSH CreateSolidBrush(COLORREF color);
KESTCONTROLS_EXPORT HBRUSH GetSysColorBrush(int index); // a stock object
KESTCONTROLS_EXPORT HPEN CreatePen(int style, int width, COLORREF color);
KESTCONTROLS_EXPORT HFONT createFontFromQFont(const QFont& font);

// ---- Drawing ---------------------------------------------------------------------------------
KESTCONTROLS_EXPORT int FillRect(HDC hdc, const Rect& rect, HBRUSH brush);
KESTCONTROLS_EXPORT bool MoveToEx(HDC hdc, int x, int y, Point* previous = nullptr);
KESTCONTROLS_EXPORT bool LineTo(HDC hdc, int x, int y); // the end pixel is left out
KESTCONTROLS_EXPORT bool Rectangle(HDC hdc, int left, int top, int right, int bottom);
KESTCONTROLS_EXPORT bool Polygon(HDC hdc, const Point* points, int count);
// Outer/inner layers in the system colours, top-left / bottom-right: raised outer 3D light /
// dark shadow, raised inner button highlight / button shadow, sunken outer button shadow /
// button highlight, sunken inner dark shadow / 3D light. BF_SOFT swaps the two layers'
// top-left colours. BF_FLAT: button shadow outside, button face inside; BF_MONO: window frame
// outside, window inside. The bottom-right colour owns the top-right and bottom-left corners.
KESTCONTROLS_EXPORT bool DrawEdge(HDC hdc, Rect* rect, uint32_t edge, uint32_t flags);
// Draws with the selected font, text colour and background mode; returns the text height
// (0 on failure). DT_CALCRECT measures into `rect` without drawing.
// A line of text covers its extent: the box at the point it is drawn at, as wide as
// GetTextExtentPoint32 says and one line high. OPAQUE mode fills exactly that box, and no ink
// falls outside it (a glyph leaning out of its advance widens the box and moves the line).
KESTCONTROLS_EXPORT int DrawText(HDC hdc, const QString& text, Rect* rect, uint32_t format);
KESTCONTROLS_EXPORT bool TextOut(HDC hdc, int x, int y, const QString& text);
KESTCONTROLS_EXPORT bool GetTextExtentPoint32(HDC hdc, const QString& text, int* width, int* height);
// Two-colour rectangle gradient, left to right (vertical false) or top to bottom.
// Column (row) i of n takes from + (to - from) * i / (n - 1) per channel, rounded to the
// nearest with halves to even: the first and last are exactly `from` and `to`.
KESTCONTROLS_EXPORT bool GradientFillRect(
    HDC hdc, const Rect& rect, COLORREF from, COLORREF to, bool vertical);

// ---- Copies ----------------------------------------------------------------------------------
// Copying a 32-bit source into a 1-bit destination makes a mask: pixels equal to the source's
// background colour become 1 (white), all others 0. Copying a 1-bit source into a 32-bit
// destination maps 1 to the destination's background colour and 0 to its text colour.
KESTCONTROLS_EXPORT bool BitBlt(
    HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, uint32_t rop);
// Nearest neighbour, no smoothing: each destination pixel takes the source pixel under its
// centre. A negative width or height runs leftwards or upwards from its origin pixel and
// mirrors the copy when only one of the two rectangles does.
KESTCONTROLS_EXPORT bool StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
    int srcWidth, int srcHeight, uint32_t rop);

// ---- Regions ---------------------------------------------------------------------------------
KESTCONTROLS_EXPORT HRGN CreateRectRgn(int left, int top, int right, int bottom);
KESTCONTROLS_EXPORT HRGN CreateRoundRectRgn(
    int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
KESTCONTROLS_EXPORT HRGN CreatePolygonRgn(const Point* points, int count, int fillMode);
KESTCONTROLS_EXPORT int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode);
KESTCONTROLS_EXPORT bool PtInRegion(HRGN region, int x, int y);
// The region is copied: the caller still owns (and deletes) it. 0 removes the clipping.
KESTCONTROLS_EXPORT int SelectClipRgn(HDC hdc, HRGN region);
// The window takes ownership of the region (it becomes the window's shape); 0 removes it.
KESTCONTROLS_EXPORT int SetWindowRgn(HWND hwnd, HRGN region, bool redraw);

// ---- Windows ---------------------------------------------------------------------------------
// Registers a window with the handle table; the handle lives until unregisterWindow.
// Registering never makes the widget a native window.
KESTCONTROLS_EXPORT HWND registerWindow(WindowTarget* target);
KESTCONTROLS_EXPORT void unregisterWindow(HWND hwnd);
KESTCONTROLS_EXPORT bool IsWindow(HWND hwnd);
KESTCONTROLS_EXPORT QWidget* widgetFromHandle(HWND hwnd);
KESTCONTROLS_EXPORT bool GetClientRect(HWND hwnd, Rect* rect);

// ---- Bridges to Qt, for the host layer and for Draw handlers ---------------------------------
// Both hand out the live image: copy() it to keep it. A shallow copy kept while drawing goes on
// makes the next drawing call detach, and a DIB section's bits would no longer be its image.
// The image a DC draws into (its selected bitmap or its window's image), or nullptr.
KESTCONTROLS_EXPORT QImage* dcImage(HDC hdc);
// The image of a bitmap, or nullptr for a stale handle.
KESTCONTROLS_EXPORT QImage* bitmapImage(HBITMAP bitmap);
// A counted bitmap holding a copy of `image` (converted to Format_RGB32 unless it is 1-bit).
KESTCONTROLS_EXPORT HBITMAP createBitmapFromImage(const QImage& image);
KESTCONTROLS_EXPORT bool regionOf(HRGN region, QRegion* out);
KESTCONTROLS_EXPORT bool fontOf(HFONT font, QFont* out);
// Runs `paint` with a QPainter on the DC's image, clipped to the DC's clip region and never
// anti-aliased; a window DC then schedules its update. False (nothing run) for a stale DC.
KESTCONTROLS_EXPORT bool paintOnDC(HDC hdc, const std::function<void(QPainter&)>& paint);

// ---- Live objects ----------------------------------------------------------------------------
// Counted objects alive now, by type (stock and system-colour objects are not counted).
KESTCONTROLS_EXPORT std::map<ObjectType, int> liveObjects();
KESTCONTROLS_EXPORT int liveObjectCount();
KESTCONTROLS_EXPORT const char* objectTypeName(ObjectType type);

} // namespace KestControls::gdi
