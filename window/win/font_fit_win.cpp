// Measuring the labels as the static control draws them, to fit the dialog font to the table.
#include "window/win/font_fit_win.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/wide_text_win.h"
#include "window/dialog_layout.h"
#include "window/win/font_fit.h"

namespace kestrova {
namespace {

constexpr int kSmallestHeight = 8;

// The label's text laid out in the dialog font at `height`, wrapped at its box's width or on
// one line, with the flags the static control draws it with.
TextLayout Measure(HDC dc, const ControlEntry& label, int height, SIZE dpi) {
  const HFONT font = CreateDialogFont(height, label.bold, label.underline);
  const HGDIOBJ old_font = SelectObject(dc, font);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  const std::wstring text = Widen(label.text);
  RECT box = {0, 0, TwipsToPixels(label.width, dpi.cx), 0};
  const UINT layout = label.auto_size ? DT_SINGLELINE : DT_WORDBREAK;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
            DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | layout);
  SelectObject(dc, old_font);
  DeleteObject(font);
  return {box.right - box.left, box.bottom - box.top, static_cast<int>(metrics.tmHeight),
          static_cast<int>(metrics.tmAscent)};
}

}  // namespace

HFONT CreateDialogFont(int pixel_height, bool bold, bool underline) {
  LOGFONTW description = {};
  description.lfHeight = -pixel_height;  // negative: the em height, not the cell's
  description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  description.lfUnderline = underline;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = Widen(kFontName);
  face.copy(description.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&description);
}

int FitDialogFontHeight(SIZE dpi) {
  const HDC screen = GetDC(nullptr);
  const int height = static_cast<int>(std::lround(kFontPoints * dpi.cy / 72));
  const int fitted = FitFontHeight(height, kSmallestHeight, [&](int size) {
    return std::all_of(kControls.begin(), kControls.end(), [&](const ControlEntry& control) {
      return control.kind != ControlKind::kLabel ||
             TextFits(control, Measure(screen, control, size, dpi), dpi.cx, dpi.cy);
    });
  });
  ReleaseDC(nullptr, screen);
  return fitted;
}

}  // namespace kestrova
