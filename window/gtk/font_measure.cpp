// Measuring the dialog's text with Pango, for the one fitting rule.
#include "window/gtk/font_measure.h"

#include <gtk/gtk.h>
#include <pango/pangocairo.h>

#include <algorithm>

namespace kestrova::gtk {
namespace {

cairo_font_options_t* CopyOptions(const cairo_font_options_t* options) {
  return options != nullptr ? cairo_font_options_copy(options) : nullptr;
}

// The control's text as it is drawn: a button's without the '&' that marks its access key
// ("&&" stands for a literal '&').
std::string DrawnText(const ControlEntry& control) {
  const std::string_view shown = ShownText(control);
  if (control.kind != ControlKind::kButton) return std::string(shown);
  std::string drawn;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != '&' || (i + 1 < shown.size() && shown[++i] == '&')) drawn += shown[i];
  }
  return drawn;
}

// The control's text as GTK lays it out in `font`: a wrapping label's wrapped at its width
// limit, any other text on one line.
TextLayout Measure(PangoContext* context, const ControlEntry& control,
                   const PangoFontDescription* font, int dpi) {
  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, font);
  const std::string drawn = DrawnText(control);
  pango_layout_set_text(layout, drawn.data(), static_cast<int>(drawn.size()));
  if (control.kind == ControlKind::kLabel && !control.auto_size) {
    pango_layout_set_width(layout, TextWidthLimit(control, dpi) * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  }
  // A word longer than a wrapping label's width overflows it; the extent counts it.
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  const int lines = std::max(1, pango_layout_get_line_count(layout));
  // Every line of one font is as tall as the others: the extent's share of each, rounded up,
  // and the first line's baseline.
  TextLayout text{width, height, (height + lines - 1) / lines,
                  PANGO_PIXELS_CEIL(pango_layout_get_baseline(layout))};
  g_object_unref(layout);
  return text;
}

}  // namespace

// Tahoma's name alone: fontconfig files Tahoma among the sans-serif faces, so where it is
// missing the system's sans-serif takes its place. Naming sans-serif here as well would only
// make Pango look up a second family list beside the one it makes for a face's metrics.
std::string DialogFontFamilies() { return std::string(kFontName); }

// GTK gives its widgets' contexts the screen's font options as they are, none when it has none.
ScreenFonts::ScreenFonts()
    : resolution_(gdk_screen_get_resolution(gdk_screen_get_default())),
      options_(CopyOptions(gdk_screen_get_font_options(gdk_screen_get_default()))),
      language_(gtk_get_default_language()) {}

ScreenFonts::~ScreenFonts() {
  if (options_ != nullptr) cairo_font_options_destroy(options_);
}

ScreenFonts::ScreenFonts(const ScreenFonts& other)
    : resolution_(other.resolution_),
      options_(CopyOptions(other.options_)),
      language_(other.language_) {}

PangoContext* ScreenFonts::CreateContext(PangoFontMap* fonts) const {
  PangoContext* context = pango_font_map_create_context(fonts);
  if (resolution_ > 0) pango_cairo_context_set_resolution(context, resolution_);
  pango_cairo_context_set_font_options(context, options_);
  pango_context_set_language(context, language_);
  return context;
}

bool ControlTextFits(PangoContext* context, const ControlEntry& control,
                     const std::string& family, double points, int dpi, LabelRoom room) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, family.c_str());
  pango_font_description_set_size(font, static_cast<int>(points * PANGO_SCALE + 0.5));
  pango_font_description_set_weight(font,
                                    control.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  const bool fits = TextFits(control, Measure(context, control, font, dpi), dpi, room);
  pango_font_description_free(font);
  return fits;
}

DialogFont FitFont(PangoContext* context, const std::string& family, int dpi) {
  return FitDialogFont([&](double points, LabelRoom room) {
    return std::all_of(kControls.begin(), kControls.end(), [&](const ControlEntry& c) {
      return !ShowsWholeText(c) || ControlTextFits(context, c, family, points, dpi, room);
    });
  });
}

}  // namespace kestrova::gtk
