#include "CourtFigure.h"

#include <cmath>

#include "Paint.h"

namespace art {
namespace {

struct Pen {
  cairo_t* cr;
  const FigurePalette& pal;
  const FigureStyle& style;
  double unit;  // device pixels per design unit

  void Fill(uint32_t rgb) const { SetRgb(cr, rgb, style.fillAlpha); }
  // Fills the current path and outlines it.
  void FillStroke(uint32_t rgb) const {
    Fill(rgb);
    cairo_fill_preserve(cr);
    Outline();
  }
  void Outline(double scale = 1.0) const {
    SetRgb(cr, pal.outline, style.outlineAlpha);
    cairo_set_line_width(cr, style.outlineWidth * scale / unit);
    cairo_stroke(cr);
  }
  // A vertical light-to-dark gradient between y0 and y1 of the current path.
  void Shade(uint32_t light, uint32_t dark, double y0, double y1) const {
    if (!style.shaded) {
      Fill(light);
      cairo_fill_preserve(cr);
      return;
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(-0.3, y0, 0.3, y1);
    AddStop(p, 0, light, style.fillAlpha);
    AddStop(p, 1, dark, style.fillAlpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
  }
};

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

const double HeadY = 0.42, HeadRx = 0.2, HeadRy = 0.235;

void LongHairBack(const Pen& p, double bottom) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, -0.2, 0.3);
  cairo_curve_to(cr, -0.34, 0.45, -0.36, bottom - 0.2, -0.33, bottom);
  cairo_curve_to(cr, -0.2, bottom + 0.04, -0.12, bottom - 0.1, -0.1, bottom - 0.2);
  cairo_line_to(cr, 0.1, bottom - 0.2);
  cairo_curve_to(cr, 0.12, bottom - 0.1, 0.2, bottom + 0.04, 0.33, bottom);
  cairo_curve_to(cr, 0.36, bottom - 0.2, 0.34, 0.45, 0.2, 0.3);
  cairo_close_path(cr);
  p.FillStroke(p.pal.hair);
}

void Robe(const Pen& p, int rank, double bottom) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, -0.55, bottom + 0.1);
  cairo_line_to(cr, -0.52, 0.95);
  cairo_curve_to(cr, -0.46, 0.76, -0.3, 0.69, -0.1, 0.67);
  cairo_line_to(cr, 0.1, 0.67);
  cairo_curve_to(cr, 0.3, 0.69, 0.46, 0.76, 0.52, 0.95);
  cairo_line_to(cr, 0.55, bottom + 0.1);
  cairo_close_path(cr);
  p.Shade(p.pal.robe, p.pal.robeDark, 0.7, bottom);
  p.Outline();

  // A centre seam with a band of trim down the front.
  cairo_rectangle(cr, -0.06, 0.8, 0.12, bottom - 0.7);
  p.FillStroke(p.pal.trim);

  if (rank == 13) {
    // Ermine collar: a white band over the shoulders with black tails.
    cairo_move_to(cr, -0.47, 0.86);
    cairo_curve_to(cr, -0.36, 0.73, -0.2, 0.7, 0, 0.76);
    cairo_curve_to(cr, 0.2, 0.7, 0.36, 0.73, 0.47, 0.86);
    cairo_curve_to(cr, 0.3, 0.84, 0.15, 0.86, 0, 0.93);
    cairo_curve_to(cr, -0.15, 0.86, -0.3, 0.84, -0.47, 0.86);
    cairo_close_path(cr);
    p.FillStroke(0xFAF7F0);
    SetRgb(cr, 0x202020, p.style.fillAlpha);
    for (int i = -3; i <= 3; ++i) {
      if (i == 0) continue;
      double ex = i * 0.11, ey = 0.8 + std::abs(i) * 0.008;
      cairo_rectangle(cr, ex - 0.012, ey - 0.02, 0.024, 0.05);
      cairo_fill(cr);
    }
  } else if (rank == 12) {
    // Low neckline and a necklace with one stone.
    cairo_move_to(cr, -0.2, 0.68);
    cairo_curve_to(cr, -0.12, 0.82, 0.12, 0.82, 0.2, 0.68);
    cairo_close_path(cr);
    p.FillStroke(p.pal.skin);
    cairo_move_to(cr, -0.13, 0.7);
    cairo_curve_to(cr, -0.08, 0.79, 0.08, 0.79, 0.13, 0.7);
    SetRgb(cr, p.pal.metal, p.style.fillAlpha);
    cairo_set_line_width(cr, 0.022);
    cairo_stroke(cr);
    Ellipse(cr, 0, 0.775, 0.028, 0.035);
    p.FillStroke(p.pal.jewel);
  } else {
    // A stiff collar that stands out at both sides of the neck.
    cairo_move_to(cr, -0.26, 0.7);
    cairo_line_to(cr, -0.08, 0.66);
    cairo_line_to(cr, 0, 0.82);
    cairo_line_to(cr, 0.08, 0.66);
    cairo_line_to(cr, 0.26, 0.7);
    cairo_line_to(cr, 0.16, 0.8);
    cairo_line_to(cr, 0, 0.9);
    cairo_line_to(cr, -0.16, 0.8);
    cairo_close_path(cr);
    p.FillStroke(p.pal.trim);
  }
}

void Neck(const Pen& p) {
  cairo_t* cr = p.cr;
  cairo_rectangle(p.cr, -0.075, 0.56, 0.15, 0.14);
  p.FillStroke(p.pal.skinShade);
  (void)cr;
}

void Ears(const Pen& p, bool elf) {
  cairo_t* cr = p.cr;
  for (int side = -1; side <= 1; side += 2) {
    if (elf) {
      cairo_move_to(cr, side * 0.19, 0.4);
      cairo_curve_to(cr, side * 0.26, 0.36, side * 0.33, 0.28, side * 0.36, 0.24);
      cairo_curve_to(cr, side * 0.31, 0.36, side * 0.26, 0.47, side * 0.19, 0.5);
      cairo_close_path(cr);
    } else {
      Ellipse(cr, side * 0.2, 0.46, 0.04, 0.06);
    }
    p.FillStroke(p.pal.skinShade);
  }
}

void Head(const Pen& p) {
  cairo_t* cr = p.cr;
  // Slightly pointed chin: an ellipse whose lower half narrows.
  cairo_move_to(cr, -HeadRx, HeadY - 0.02);
  cairo_curve_to(cr, -HeadRx, HeadY - 0.16, -0.11, HeadY - HeadRy, 0, HeadY - HeadRy);
  cairo_curve_to(cr, 0.11, HeadY - HeadRy, HeadRx, HeadY - 0.16, HeadRx, HeadY - 0.02);
  cairo_curve_to(cr, HeadRx, HeadY + 0.1, 0.09, HeadY + HeadRy, 0, HeadY + HeadRy);
  cairo_curve_to(cr, -0.09, HeadY + HeadRy, -HeadRx, HeadY + 0.1, -HeadRx, HeadY - 0.02);
  cairo_close_path(cr);
  if (p.style.shaded) {
    cairo_pattern_t* g = cairo_pattern_create_radial(-0.05, HeadY - 0.05, 0.02, 0, HeadY, 0.26);
    AddStop(g, 0, p.pal.skin, p.style.fillAlpha);
    AddStop(g, 1, p.pal.skinShade, p.style.fillAlpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
  } else {
    p.Fill(p.pal.skin);
    cairo_fill_preserve(cr);
  }
  p.Outline();
}

void Eyes(const Pen& p, int rank) {
  cairo_t* cr = p.cr;
  const double ey = HeadY + 0.03;
  for (int side = -1; side <= 1; side += 2) {
    double ex = side * 0.088;
    switch (p.style.eyes) {
      case EyeStyle::Illustrated: {
        double rx = 0.055, ry = rank == 13 ? 0.055 : 0.072;
        Ellipse(cr, ex, ey, rx, ry);
        SetRgb(cr, 0xFFFFFF, p.style.fillAlpha);
        cairo_fill(cr);
        Ellipse(cr, ex, ey + 0.008, rx * 0.78, ry * 0.85);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, ey - ry, 0, ey + ry);
        AddStop(g, 0, 0x101020, p.style.fillAlpha);
        AddStop(g, 1, p.pal.eye, p.style.fillAlpha);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Ellipse(cr, ex, ey + 0.01, rx * 0.35, ry * 0.4);
        SetRgb(cr, 0x080810, p.style.fillAlpha);
        cairo_fill(cr);
        Ellipse(cr, ex - side * 0.018 - 0.005, ey - ry * 0.35, 0.017, 0.02);
        SetRgb(cr, 0xFFFFFF, p.style.fillAlpha);
        cairo_fill(cr);
        Ellipse(cr, ex + 0.016, ey + ry * 0.4, 0.008, 0.009);
        cairo_fill(cr);
        // Upper lash line.
        cairo_move_to(cr, ex - rx * 1.15, ey - ry * 0.55);
        cairo_curve_to(cr, ex - rx * 0.5, ey - ry * 1.25, ex + rx * 0.5, ey - ry * 1.25, ex + rx * 1.15, ey - ry * 0.6);
        SetRgb(cr, 0x1A1020, p.style.fillAlpha);
        cairo_set_line_width(cr, 0.026);
        cairo_stroke(cr);
        break;
      }
      case EyeStyle::Classic: {
        cairo_move_to(cr, ex - 0.055, ey);
        cairo_curve_to(cr, ex - 0.02, ey - 0.035, ex + 0.02, ey - 0.035, ex + 0.055, ey);
        cairo_curve_to(cr, ex + 0.02, ey + 0.025, ex - 0.02, ey + 0.025, ex - 0.055, ey);
        cairo_close_path(cr);
        SetRgb(cr, 0xFFFFFF, p.style.fillAlpha);
        cairo_fill_preserve(cr);
        p.Outline(0.8);
        Ellipse(cr, ex, ey, 0.018, 0.02);
        SetRgb(cr, p.pal.eye, p.style.fillAlpha);
        cairo_fill(cr);
        break;
      }
      case EyeStyle::Blank: {
        cairo_move_to(cr, ex - 0.05, ey);
        cairo_curve_to(cr, ex - 0.02, ey - 0.03, ex + 0.02, ey - 0.03, ex + 0.05, ey);
        SetRgb(cr, p.pal.outline, p.style.outlineAlpha);
        cairo_set_line_width(cr, 0.02);
        cairo_stroke(cr);
        break;
      }
    }
    // Brow.
    double by = ey - (p.style.eyes == EyeStyle::Illustrated ? 0.1 : 0.065);
    cairo_move_to(cr, ex - side * 0.05, by + 0.012);
    cairo_curve_to(cr, ex - side * 0.02, by - 0.012, ex + side * 0.03, by - 0.01, ex + side * 0.06, by + 0.008);
    SetRgb(cr, rank == 13 ? p.pal.hair : p.pal.outline, p.style.outlineAlpha);
    cairo_set_line_width(cr, rank == 13 ? 0.03 : 0.018);
    cairo_stroke(cr);
  }
  if (p.style.blush) {
    for (int side = -1; side <= 1; side += 2) {
      Ellipse(cr, side * 0.12, ey + 0.085, 0.04, 0.02);
      SetRgb(cr, 0xFF6F8F, 0.45 * p.style.fillAlpha);
      cairo_fill(cr);
    }
  }
}

void NoseMouth(const Pen& p, int rank) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, 0.005, HeadY + 0.07);
  cairo_line_to(cr, -0.015, HeadY + 0.115);
  cairo_line_to(cr, 0.012, HeadY + 0.118);
  SetRgb(cr, p.pal.outline, 0.6 * p.style.outlineAlpha);
  cairo_set_line_width(cr, 0.014);
  cairo_stroke(cr);
  double my = HeadY + 0.16;
  if (rank == 12) {
    cairo_move_to(cr, -0.045, my);
    cairo_curve_to(cr, -0.02, my - 0.018, 0.02, my - 0.018, 0.045, my);
    cairo_curve_to(cr, 0.02, my + 0.03, -0.02, my + 0.03, -0.045, my);
    SetRgb(cr, p.pal.lips, p.style.fillAlpha);
    cairo_fill(cr);
  } else {
    cairo_move_to(cr, -0.04, my);
    cairo_curve_to(cr, -0.015, my + 0.022, 0.015, my + 0.022, 0.04, my);
    SetRgb(cr, rank == 13 ? 0x602020 : p.pal.lips, p.style.fillAlpha);
    cairo_set_line_width(cr, 0.018);
    cairo_stroke(cr);
  }
}

void Beard(const Pen& p) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, -0.2, HeadY + 0.02);
  cairo_curve_to(cr, -0.2, HeadY + 0.2, -0.14, HeadY + 0.36, 0, HeadY + 0.42);
  cairo_curve_to(cr, 0.14, HeadY + 0.36, 0.2, HeadY + 0.2, 0.2, HeadY + 0.02);
  cairo_curve_to(cr, 0.15, HeadY + 0.12, 0.1, HeadY + 0.2, 0, HeadY + 0.2);
  cairo_curve_to(cr, -0.1, HeadY + 0.2, -0.15, HeadY + 0.12, -0.2, HeadY + 0.02);
  cairo_close_path(cr);
  p.FillStroke(p.pal.hair);
  // Moustache.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 0, HeadY + 0.125);
    cairo_curve_to(cr, side * 0.04, HeadY + 0.11, side * 0.09, HeadY + 0.12, side * 0.11, HeadY + 0.17);
    cairo_curve_to(cr, side * 0.07, HeadY + 0.15, side * 0.03, HeadY + 0.15, 0, HeadY + 0.15);
    cairo_close_path(cr);
    p.FillStroke(p.pal.hair);
  }
}

void FrontHair(const Pen& p, int rank) {
  cairo_t* cr = p.cr;
  const double top = HeadY - HeadRy - 0.03;
  if (rank == 12) {
    // Parted fringe with two locks framing the face.
    cairo_move_to(cr, -0.23, HeadY + 0.2);
    cairo_curve_to(cr, -0.26, HeadY - 0.05, -0.2, top, 0, top);
    cairo_curve_to(cr, 0.2, top, 0.26, HeadY - 0.05, 0.23, HeadY + 0.2);
    cairo_curve_to(cr, 0.19, HeadY + 0.05, 0.17, HeadY - 0.08, 0.08, HeadY - 0.11);
    cairo_curve_to(cr, 0.04, HeadY - 0.08, 0.02, HeadY - 0.1, 0, HeadY - 0.15);
    cairo_curve_to(cr, -0.03, HeadY - 0.08, -0.1, HeadY - 0.07, -0.16, HeadY - 0.06);
    cairo_curve_to(cr, -0.18, HeadY + 0.0, -0.19, HeadY + 0.08, -0.23, HeadY + 0.2);
    cairo_close_path(cr);
  } else if (rank == 11) {
    // Bob cut with a spiky fringe.
    cairo_move_to(cr, -0.225, HeadY + 0.08);
    cairo_curve_to(cr, -0.25, HeadY - 0.1, -0.18, top, 0, top);
    cairo_curve_to(cr, 0.18, top, 0.25, HeadY - 0.1, 0.225, HeadY + 0.08);
    cairo_line_to(cr, 0.18, HeadY - 0.02);
    cairo_line_to(cr, 0.14, HeadY - 0.09);
    cairo_line_to(cr, 0.09, HeadY - 0.05);
    cairo_line_to(cr, 0.05, HeadY - 0.12);
    cairo_line_to(cr, 0.0, HeadY - 0.07);
    cairo_line_to(cr, -0.05, HeadY - 0.13);
    cairo_line_to(cr, -0.1, HeadY - 0.06);
    cairo_line_to(cr, -0.15, HeadY - 0.1);
    cairo_line_to(cr, -0.18, HeadY - 0.02);
    cairo_close_path(cr);
  } else {
    // The king's hair shows only at the temples under the crown.
    cairo_move_to(cr, -0.215, HeadY + 0.06);
    cairo_curve_to(cr, -0.24, HeadY - 0.08, -0.2, top + 0.02, 0, top + 0.02);
    cairo_curve_to(cr, 0.2, top + 0.02, 0.24, HeadY - 0.08, 0.215, HeadY + 0.06);
    cairo_curve_to(cr, 0.19, HeadY - 0.02, 0.17, HeadY - 0.1, 0.1, HeadY - 0.12);
    cairo_line_to(cr, -0.1, HeadY - 0.12);
    cairo_curve_to(cr, -0.17, HeadY - 0.1, -0.19, HeadY - 0.02, -0.215, HeadY + 0.06);
    cairo_close_path(cr);
  }
  p.FillStroke(p.pal.hair);
  if (p.style.shaded) {
    // A glossy streak across the hair.
    cairo_move_to(cr, -0.12, top + 0.05);
    cairo_curve_to(cr, -0.05, top + 0.02, 0.05, top + 0.02, 0.12, top + 0.05);
    SetRgb(cr, 0xFFFFFF, 0.45 * p.style.fillAlpha);
    cairo_set_line_width(cr, 0.02);
    cairo_stroke(cr);
  }
}

void Jewel(const Pen& p, double cx, double cy, double r) {
  Ellipse(p.cr, cx, cy, r, r);
  p.FillStroke(p.pal.jewel);
  Ellipse(p.cr, cx - r * 0.3, cy - r * 0.3, r * 0.35, r * 0.35);
  SetRgb(p.cr, 0xFFFFFF, 0.8 * p.style.fillAlpha);
  cairo_fill(p.cr);
}

void Crown(const Pen& p, int rank) {
  cairo_t* cr = p.cr;
  const double base = HeadY - HeadRy + 0.06;
  if (rank == 13) {
    cairo_move_to(cr, -0.21, base);
    cairo_line_to(cr, -0.24, base - 0.2);
    cairo_line_to(cr, -0.12, base - 0.1);
    cairo_line_to(cr, 0, base - 0.25);
    cairo_line_to(cr, 0.12, base - 0.1);
    cairo_line_to(cr, 0.24, base - 0.2);
    cairo_line_to(cr, 0.21, base);
    cairo_close_path(cr);
    p.Shade(p.pal.metal, p.pal.robeDark == 0 ? p.pal.metal : 0xA07010, base - 0.25, base);
    p.Outline();
    cairo_rectangle(cr, -0.22, base - 0.04, 0.44, 0.06);
    p.FillStroke(p.pal.metal);
    for (int i = -1; i <= 1; ++i) Jewel(p, i * 0.12, base - 0.01, 0.022);
    for (double tx : {-0.24, 0.0, 0.24}) Jewel(p, tx, base - (tx == 0 ? 0.26 : 0.21), 0.02);
  } else if (rank == 12) {
    cairo_move_to(cr, -0.16, base - 0.01);
    cairo_curve_to(cr, -0.15, base - 0.08, -0.08, base - 0.1, -0.06, base - 0.08);
    cairo_line_to(cr, 0, base - 0.17);
    cairo_line_to(cr, 0.06, base - 0.08);
    cairo_curve_to(cr, 0.08, base - 0.1, 0.15, base - 0.08, 0.16, base - 0.01);
    cairo_close_path(cr);
    p.FillStroke(p.pal.metal);
    Jewel(p, 0, base - 0.06, 0.026);
  } else {
    // Beret with a feather.
    cairo_save(cr);
    cairo_translate(cr, 0.03, base - 0.04);
    cairo_rotate(cr, -0.18);
    Ellipse(cr, 0, 0, 0.27, 0.085);
    cairo_restore(cr);
    p.FillStroke(p.pal.robeDark);
    cairo_move_to(cr, 0.14, base - 0.08);
    cairo_curve_to(cr, 0.26, base - 0.2, 0.38, base - 0.24, 0.46, base - 0.3);
    cairo_curve_to(cr, 0.4, base - 0.16, 0.28, base - 0.1, 0.14, base - 0.08);
    cairo_close_path(cr);
    p.FillStroke(p.pal.trim);
    Jewel(p, 0.12, base - 0.07, 0.022);
  }
}

void Wreath(const Pen& p, int rank) {
  cairo_t* cr = p.cr;
  const double base = HeadY - HeadRy + 0.05;
  for (int i = 0; i < 9; ++i) {
    double a = M_PI * (0.05 + 0.9 * i / 8.0);
    double fx = -std::cos(a) * 0.23, fy = base - std::sin(a) * 0.07;
    double r = rank == 11 ? 0.035 : 0.045;
    if (i % 2 == 0 || rank == 13) {
      for (int k = 0; k < 5; ++k) {
        double b = k * 2 * M_PI / 5;
        Ellipse(cr, fx + std::cos(b) * r * 0.7, fy + std::sin(b) * r * 0.7, r * 0.6, r * 0.6);
      }
      p.FillStroke(i % 4 == 0 ? p.pal.jewel : p.pal.trim);
      Ellipse(cr, fx, fy, r * 0.4, r * 0.4);
      SetRgb(cr, 0xFFE060, p.style.fillAlpha);
      cairo_fill(cr);
    } else {
      cairo_save(cr);
      cairo_translate(cr, fx, fy);
      cairo_rotate(cr, a);
      Ellipse(cr, 0, 0, 0.05, 0.02);
      cairo_restore(cr);
      p.FillStroke(0x4E9A3A);
    }
  }
  if (rank == 13) {
    cairo_move_to(cr, -0.1, base - 0.05);
    cairo_line_to(cr, 0, base - 0.2);
    cairo_line_to(cr, 0.1, base - 0.05);
    cairo_close_path(cr);
    p.FillStroke(p.pal.metal);
  }
}

void Helmet(const Pen& p) {
  cairo_t* cr = p.cr;
  const double top = HeadY - HeadRy - 0.06;
  cairo_move_to(cr, -0.24, HeadY + 0.05);
  cairo_curve_to(cr, -0.26, HeadY - 0.15, -0.15, top, 0, top);
  cairo_curve_to(cr, 0.15, top, 0.26, HeadY - 0.15, 0.24, HeadY + 0.05);
  cairo_line_to(cr, 0.19, HeadY + 0.05);
  cairo_line_to(cr, 0.19, HeadY - 0.07);
  cairo_line_to(cr, -0.19, HeadY - 0.07);
  cairo_line_to(cr, -0.19, HeadY + 0.05);
  cairo_close_path(cr);
  p.Shade(0xE8ECF0, 0x707880, top, HeadY);
  p.Outline();
  // Nose guard and a crest.
  cairo_rectangle(cr, -0.018, HeadY - 0.08, 0.036, 0.14);
  p.FillStroke(0xB0B8C0);
  cairo_move_to(cr, -0.03, top + 0.01);
  cairo_curve_to(cr, 0.05, top - 0.12, 0.2, top - 0.14, 0.34, top - 0.06);
  cairo_curve_to(cr, 0.2, top - 0.06, 0.1, top - 0.02, 0.03, top + 0.03);
  cairo_close_path(cr);
  p.FillStroke(p.pal.trim);
}

void Item(const Pen& p, int rank, double bottom) {
  cairo_t* cr = p.cr;
  if (rank == 13) {
    // Sceptre on the right.
    cairo_rectangle(cr, 0.35, 0.3, 0.045, bottom - 0.3);
    p.FillStroke(p.pal.metal);
    Ellipse(cr, 0.3725, 0.27, 0.065, 0.065);
    p.FillStroke(p.pal.metal);
    Jewel(p, 0.3725, 0.27, 0.03);
  } else if (rank == 12) {
    // A flower held before the chest.
    double fx = 0.3, fy = 0.98;
    cairo_move_to(cr, fx, fy);
    cairo_curve_to(cr, fx - 0.02, fy + 0.15, fx + 0.03, fy + 0.25, fx - 0.02, bottom);
    SetRgb(cr, 0x3E8A36, p.style.fillAlpha);
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k) {
      double b = k * M_PI / 3;
      Ellipse(cr, fx + std::cos(b) * 0.05, fy + std::sin(b) * 0.05, 0.045, 0.045);
    }
    p.FillStroke(p.pal.lips);
    Ellipse(cr, fx, fy, 0.035, 0.035);
    SetRgb(cr, 0xFFD040, p.style.fillAlpha);
    cairo_fill(cr);
  } else {
    // Spear on the left.
    cairo_rectangle(cr, -0.41, 0.12, 0.04, bottom - 0.12);
    p.FillStroke(0x8A5A2B);
    cairo_move_to(cr, -0.39, -0.04);
    cairo_line_to(cr, -0.34, 0.1);
    cairo_line_to(cr, -0.39, 0.15);
    cairo_line_to(cr, -0.44, 0.1);
    cairo_close_path(cr);
    p.Shade(0xF0F4F8, 0x8890A0, -0.04, 0.15);
    p.Outline();
  }
}

}  // namespace

void DrawCourtFigure(cairo_t* cr, double x, double y, double w, double h, int rank, const FigurePalette& palette,
                     const FigureStyle& style, const EmblemPainter& emblem) {
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y);
  cairo_scale(cr, w, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double bottom = h / w;
  Pen p{cr, palette, style, w};

  if (rank == 12) LongHairBack(p, std::fmin(bottom, 1.15));
  Robe(p, rank, bottom);
  if (emblem) emblem(cr, 0, std::fmin(0.97, bottom - 0.1), 0.16);
  if (bottom > 1.3 && emblem) {
    // A tall box has room for a belt and a large emblem on the skirt.
    cairo_rectangle(cr, -0.55, 1.12, 1.1, 0.07);
    p.FillStroke(palette.trim);
    emblem(cr, 0, (1.19 + bottom) / 2, std::fmin(0.3, (bottom - 1.19) * 0.75));
  }
  Neck(p);
  Ears(p, style.elfEars && rank == 12);
  Head(p);
  if (rank == 13) Beard(p);
  Eyes(p, rank);
  NoseMouth(p, rank);
  if (!(style.headgear == Headgear::Helmet && rank == 11)) FrontHair(p, rank);
  switch (style.headgear) {
    case Headgear::Standard: Crown(p, rank); break;
    case Headgear::Wreath: Wreath(p, rank); break;
    case Headgear::Helmet:
      if (rank == 11) Helmet(p);
      else Crown(p, rank);
      break;
  }
  Item(p, rank, bottom);
  cairo_restore(cr);
}

}  // namespace art
