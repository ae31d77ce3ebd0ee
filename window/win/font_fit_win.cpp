// Measuring the labels as the static control draws them, to fit the dialog font to the table.
#include "window/win/font_fit_win.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/wide_text_win.h"
#include "window/dialog_layout.h"
#include "window/font_fit.h"
#include "window/win/text_ink_win.h"

namespace kestrova::win {
namespace {

constexpr int kReferenceDpi = 96;
// Letters enough to show the weight of a face; its ink is compared, never shown.
constexpr std::wstring_view kWeightSample = L"Sign-In Name: Warning abcdefghijklmnopqrstuvwxyz";

HFONT CreateFontNamed(const wchar_t* face, int pixel_height, bool bold, bool underline) {
  LOGFONTW description = {};
  description.lfHeight = -pixel_height;  // negative: the em height, not the cell's
  description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  description.lfUnderline = underline;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfQuality = DEFAULT_QUALITY;
  std::wstring_view(face).substr(0, LF_FACESIZE - 1).copy(description.lfFaceName,
                                                          LF_FACESIZE - 1);
  return CreateFontIndirectW(&description);
}

// The full name of the face that GDI gives for `font` ("Tahoma" may give "Wine Tahoma
// Regular"), or empty when the font has no outline metrics.
std::wstring FullNameOf(HFONT font) {
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old_font = SelectObject(dc, font);
  std::wstring name;
  const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
  if (size > sizeof(OUTLINETEXTMETRICW)) {
    std::vector<char> buffer(size);
    auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    if (GetOutlineTextMetricsW(dc, size, metrics)) {
      name = reinterpret_cast<const wchar_t*>(buffer.data() +
                                              reinterpret_cast<UINT_PTR>(metrics->otmpFullName));
    }
  }
  SelectObject(dc, old_font);
  DeleteDC(dc);
  return name;
}

// The index of each word that begins a line when `text` wraps at `width` in the DC's font,
// as DrawText breaks it: a word starts a line where the text up to it takes one line more
// than the text before it.
std::vector<int> LineStarts(HDC dc, const std::wstring& text, int width) {
  std::vector<int> starts;
  int lines_before = 0;
  int word = 0;
  for (size_t end = 0; end < text.size(); ++word) {
    // The word with the space after it: Wine's DrawText moves a word that fits only without
    // its trailing space to the next line.
    end = std::min(text.find(L' ', end + 1), text.size() - 1) + 1;
    RECT box = {0, 0, width, 0};
    const int height = DrawTextW(dc, text.c_str(), static_cast<int>(end), &box,
                                 DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    if (height > lines_before) starts.push_back(word);
    lines_before = std::max(lines_before, height);
  }
  return starts;
}

// The text of `words` from word `first` up to (not including) word `last`, spaces between.
std::wstring Words(const std::vector<std::wstring>& words, size_t first, size_t last) {
  std::wstring line;
  for (size_t i = first; i < last && i < words.size(); ++i) {
    if (i > first) line += L' ';
    line += words[i];
  }
  return line;
}

int LineWidth(HDC dc, const std::wstring& line) {
  RECT box = {0, 0, 0, 0};
  DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &box,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS);
  return box.right - box.left;
}

// A width, at most `box`, at which `text` in the DC's font wraps into lines beginning at the
// words `starts`, or 0 when none does: each of those lines must fit, and none may have room
// for the first word of the next.
int WidthKeeping(HDC dc, const std::wstring& text, const std::vector<int>& starts, int box) {
  std::vector<std::wstring> words;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = std::min(text.find(L' ', begin), text.size());
    words.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  int need = 0, limit = box;
  for (size_t line = 0; line < starts.size(); ++line) {
    const size_t first = static_cast<size_t>(starts[line]);
    const size_t last = line + 1 < starts.size() ? static_cast<size_t>(starts[line + 1])
                                                  : words.size();
    need = std::max(need, LineWidth(dc, Words(words, first, last)));
    if (last < words.size()) {
      limit = std::min(limit, LineWidth(dc, Words(words, first, last + 1)) - 1);
    }
  }
  if (need > limit) return 0;
  for (int width : {limit, need}) {
    if (LineStarts(dc, text, width) == starts) return width;
  }
  return 0;
}

// Runs `use` with the label's font at `height` selected into `dc`.
template <typename Use>
auto WithFont(HDC dc, const ControlEntry& label, int height, Use use) {
  const HFONT font = CreateDialogFont(height, label.bold, label.underline);
  const HGDIOBJ old_font = SelectObject(dc, font);
  const auto result = use();
  SelectObject(dc, old_font);
  DeleteObject(font);
  return result;
}

bool IsWrapping(const ControlEntry& control) { return IsLabel(control) && !control.auto_size; }

// The label's text laid out in the dialog font at `height`, wrapped at `width` or on one
// line, with the flags the static control draws it with.
TextLayout Measure(HDC dc, const ControlEntry& label, int height, int width) {
  return WithFont(dc, label, height, [&] {
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    const std::wstring text = Widen(label.text);
    RECT box = {0, 0, width, 0};
    const UINT layout = label.auto_size ? DT_SINGLELINE : DT_WORDBREAK;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | layout);
    return TextLayout{box.right - box.left, box.bottom - box.top,
                      static_cast<int>(metrics.tmHeight), static_cast<int>(metrics.tmAscent)};
  });
}

// True when every label fits at `height`, each wrapping label wrapped at its entry in
// `widths` (by table row).
bool AllLabelsFit(HDC dc, int height, int dpi, const WrapWidths& widths) {
  for (size_t i = 0; i < kControls.size(); ++i) {
    const ControlEntry& control = kControls[i];
    if (!IsLabel(control)) continue;
    if (!TextFits(control, Measure(dc, control, height, widths[i]), dpi)) {
      return false;
    }
  }
  return true;
}

WrapWidths BoxWidths(int dpi) {
  WrapWidths widths = {};
  for (size_t i = 0; i < kControls.size(); ++i) {
    widths[i] = TwipsToPixels(kControls[i].width, dpi);
  }
  return widths;
}

// `fits_height`, a test of a pixel height, asked of a size in points. The sizes that come to the
// same pixel height, one after the other as the search steps down, share one measurement.
template <typename FitsHeight>
auto InPoints(int dpi, FitsHeight fits_height) {
  return [dpi, fits_height, height = 0, fits = false](double points) mutable {
    if (PointsToPixels(points, dpi) != height) {
      height = PointsToPixels(points, dpi);
      fits = fits_height(height);
    }
    return fits;
  };
}

}  // namespace

HFONT CreateDialogFont(int pixel_height, bool bold, bool underline) {
  const std::wstring face = Widen(kFontName);
  const HFONT font = CreateFontNamed(face.c_str(), pixel_height, bold, underline);
  if (!bold) return font;
  const HFONT regular = CreateFontNamed(face.c_str(), pixel_height, false, false);
  const long long regular_ink = MeasureInk(regular, kWeightSample).amount;
  HFONT chosen = font;
  if (!DrawsBold(MeasureInk(font, kWeightSample).amount, regular_ink)) {
    // This face's bold draws the regular shapes at this size (Wine's own Tahoma does above
    // 12 pixels). Asked for bold under the regular face's full name, GDI makes the bold
    // itself by thickening the regular glyphs.
    const std::wstring regular_name = FullNameOf(regular);
    const HFONT thickened =
        regular_name.empty()
            ? nullptr
            : CreateFontNamed(regular_name.c_str(), pixel_height, true, underline);
    if (thickened && DrawsBold(MeasureInk(thickened, kWeightSample).amount, regular_ink)) {
      chosen = thickened;
      DeleteObject(font);
    } else if (thickened) {
      DeleteObject(thickened);
    }
  }
  DeleteObject(regular);
  return chosen;
}

DialogFontFit FitDialogFont(int dpi) {
  const HDC screen = GetDC(nullptr);
  const WrapWidths reference_boxes = BoxWidths(kReferenceDpi);
  const int reference = PointsToPixels(FitDialogPoints(InPoints(kReferenceDpi, [&](int height) {
                                      return AllLabelsFit(screen, height, kReferenceDpi,
                                                          reference_boxes);
                                    })),
                                    kReferenceDpi);
  DialogFontFit fit = {reference, BoxWidths(dpi)};
  if (dpi != kReferenceDpi) {
    // Elsewhere the labels should read as they do at 96 dots per inch, breaking their lines at
    // the same words. Font sizes come in whole pixels and the letters' proportions change
    // from one size to the next, so a label may be wrapped narrower than its box for that.
    std::array<std::vector<int>, kControls.size()> reference_starts;
    for (size_t i = 0; i < kControls.size(); ++i) {
      if (!IsWrapping(kControls[i])) continue;
      reference_starts[i] = WithFont(screen, kControls[i], reference, [&] {
        return LineStarts(screen, Widen(kControls[i].text), reference_boxes[i]);
      });
    }
    const auto keeping = [&](int height, WrapWidths* widths) {
      *widths = BoxWidths(dpi);
      for (size_t i = 0; i < kControls.size(); ++i) {
        if (!IsWrapping(kControls[i])) continue;
        (*widths)[i] = WithFont(screen, kControls[i], height, [&] {
          return WidthKeeping(screen, Widen(kControls[i].text), reference_starts[i],
                              (*widths)[i]);
        });
        if ((*widths)[i] == 0) return false;
      }
      return true;
    };
    WrapWidths widths = {};
    fit.height = PointsToPixels(
        FitDialogPointsKeeping(
            InPoints(dpi, [&](int height) {
              return AllLabelsFit(screen, height, dpi, BoxWidths(dpi));
            }),
            InPoints(dpi, [&](int height) {
              return keeping(height, &widths) && AllLabelsFit(screen, height, dpi, widths);
            })),
        dpi);
    if (keeping(fit.height, &widths) && AllLabelsFit(screen, fit.height, dpi, widths)) {
      fit.wrap_widths = widths;
    }
  }
  ReleaseDC(nullptr, screen);
  return fit;
}

}  // namespace kestrova::win
