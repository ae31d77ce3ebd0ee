// Laying the labels' texts out as the static control does, for the shared fitting rule, and the
// button's as the push button does; the extent of the labels sized to their text.
#include "window/win/font_measure.h"

#include <string>

#include "platform/text/wide_text_win.h"
#include "window/dialog_layout.h"
#include "window/font_fit.h"

namespace kestrova::win {
namespace {

// The label's text in `font`, with the flags its static control draws it with: wrapped at its
// box's width, or on one line.
TextLayout Measure(HDC dc, HFONT font, const ControlEntry& label, int dpi) {
  const HGDIOBJ old_font = SelectObject(dc, font);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  const std::wstring text = Widen(ShownText(label));
  RECT box = {0, 0, TwipsToPixels(label.width, dpi), 0};
  const UINT layout = label.auto_size ? DT_SINGLELINE : DT_WORDBREAK;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
            DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | layout);
  SelectObject(dc, old_font);
  return {box.right - box.left, box.bottom - box.top, static_cast<int>(metrics.tmHeight),
          static_cast<int>(metrics.tmAscent)};
}

// Whether the button's text shows whole in `font`: a push button draws it on one line, its
// access key's '&' hidden, centred inside its frame with as much space again within.
bool ButtonTextFits(HDC dc, HFONT font, const ControlEntry& button, int dpi) {
  const HGDIOBJ old_font = SelectObject(dc, font);
  const std::wstring text = Widen(ShownText(button));
  RECT box = {};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, old_font);
  const int frames = 4 * GetSystemMetrics(SM_CXEDGE);
  return box.right - box.left <= TwipsToPixels(button.width, dpi) - frames;
}

bool AllTextsFit(HDC dc, const DialogFace& face, int height, int dpi, LabelRoom room) {
  for (const ControlEntry& control : kControls) {
    if (!IsLabel(control) && control.kind != ControlKind::kButton) continue;
    const HFONT font = face.Font(height, control.bold, control.underline);
    const bool fits = IsLabel(control)
                          ? TextFits(control, Measure(dc, font, control, dpi), dpi, room)
                          : ButtonTextFits(dc, font, control, dpi);
    DeleteObject(font);
    if (!fits) return false;
  }
  return true;
}

// How far from its start the letters of `text`, drawn in `font`, reach: its extent, or less
// where the last letter's ink stops short of that.
int LettersWidth(HFONT font, const std::wstring& text) {
  const int length = static_cast<int>(text.size());
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HGDIOBJ old_font = SelectObject(dc, font);
  SIZE extent = {};
  GetTextExtentPoint32W(dc, text.c_str(), length, &extent);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, extent.cx, extent.cy);
  const HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, extent.cx, extent.cy, WHITENESS);
  TextOutW(dc, 0, 0, text.c_str(), length);  // black on white
  const auto blank = [&](int x) {
    for (int y = 0; y < extent.cy; ++y) {
      if (GetPixel(dc, x, y) != RGB(255, 255, 255)) return false;
    }
    return true;
  };
  int width = extent.cx;
  while (width > 0 && blank(width - 1)) --width;
  SelectObject(dc, old_bitmap);
  DeleteObject(bitmap);
  SelectObject(dc, old_font);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return width;
}

}  // namespace

DialogFont FitFont(const DialogFace& face, int dpi) {
  const HDC screen = GetDC(nullptr);
  // The sizes that come to the same pixel height, one after the other as the search steps
  // down, share one measurement.
  int measured = 0;
  LabelRoom measured_room = LabelRoom::kBox;
  bool fits = false;
  const DialogFont font = FitDialogFont([&](double points, LabelRoom room) {
    if (PointsToPixels(points, dpi) != measured || room != measured_room) {
      measured = PointsToPixels(points, dpi);
      measured_room = room;
      fits = AllTextsFit(screen, face, measured, dpi, room);
    }
    return fits;
  });
  ReleaseDC(nullptr, screen);
  return font;
}

SIZE SizeToText(const DialogFace& face, int pixel_height, const ControlEntry& label) {
  const std::wstring text = Widen(ShownText(label));
  const HFONT font = face.Font(pixel_height, label.bold, label.underline);
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ old_font = SelectObject(screen, font);
  SIZE size = {};
  GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(screen, old_font);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  if (label.underline) {
    const HFONT letters = face.Font(pixel_height, label.bold, false);
    size.cx = LettersWidth(letters, text);
    DeleteObject(letters);
  }
  return size;
}

}  // namespace kestrova::win
