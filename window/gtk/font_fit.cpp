// Fitting the dialog's text to its twips boxes by measuring it with Pango.
#include "window/gtk/font_fit.h"

#include <algorithm>

namespace kestrova::gtk {
namespace {

constexpr double kSmallestPoints = 6.0;
constexpr double kStepPoints = 0.25;
}  // namespace

bool LabelFits(PangoContext* context, const ControlEntry& label, const std::string& family,
               double points, int dpi) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, family.c_str());
  pango_font_description_set_size(font, static_cast<int>(points * PANGO_SCALE + 0.5));
  pango_font_description_set_weight(font, label.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);

  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, label.text.data(), static_cast<int>(label.text.size()));
  const int width_limit = LabelWidthLimit(label, dpi);
  if (!label.auto_size) {
    pango_layout_set_width(layout, width_limit * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  }
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  // A word longer than a wrapping label's width would overflow it; it counts too.
  const bool fits = width <= width_limit && height <= TwipsToPixels(label.height, dpi);
  g_object_unref(layout);
  pango_font_description_free(font);
  return fits;
}

double FitFontPoints(PangoContext* context, const std::string& family, double points, int dpi) {
  for (double size = points; size > kSmallestPoints; size -= kStepPoints) {
    const bool all_fit =
        std::all_of(kControls.begin(), kControls.end(), [&](const ControlEntry& c) {
          return c.kind != ControlKind::kLabel || LabelFits(context, c, family, size, dpi);
        });
    if (all_fit) return size;
  }
  return kSmallestPoints;
}

}  // namespace kestrova::gtk
