/*
 * Draws two kinds of review picture with Cairo and saves them as PNG: a source picture with its
 * table rectangles outlined and named, and a game screen put together from pieces of those
 * pictures. Placements come from a CSV file and name regions by id; the region then gives the
 * picture and the rectangle to cut from it. Both drawing functions convert pictures with toSurface
 * and end in finish, which writes the surface and releases it.
 */
#include "sheet_draw.h"

#include <algorithm>
#include <cstdlib>

#include <cairo.h>

namespace art {

namespace {

// Cairo expects colour already multiplied by alpha, in B, G, R, A byte order on a little-endian
// machine. A channel of 200 at alpha 128 becomes 200 * 128 / 255 = 100. The caller must destroy
// the returned surface.
cairo_surface_t* toSurface(const Image& image) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            unsigned char* q = data + y * stride + x * 4;
            const unsigned a = p[3];
            q[0] = static_cast<unsigned char>(p[2] * a / 255);
            q[1] = static_cast<unsigned char>(p[1] * a / 255);
            q[2] = static_cast<unsigned char>(p[0] * a / 255);
            q[3] = static_cast<unsigned char>(a);
        }
    }
    // Tells Cairo that the pixels were changed behind its back; otherwise it may draw from stale
    // data.
    cairo_surface_mark_dirty(s);
    return s;
}

// A stable colour per rectangle kind so regions, sites and text areas are told apart at a glance.
void kindColour(cairo_t* cr, const std::string& kind) {
    if (kind == "site")
        cairo_set_source_rgb(cr, 0.2, 0.9, 1.0);
    else if (kind == "area")
        cairo_set_source_rgb(cr, 1.0, 0.3, 0.8);
    else
        cairo_set_source_rgb(cr, 1.0, 0.95, 0.1);
}

// Takes over the surface and destroys it whether or not the write succeeds, so callers must not
// use it afterwards.
bool finish(cairo_surface_t* surface, const std::string& outPath, std::string& error) {
    const bool ok = cairo_surface_write_to_png(surface, outPath.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) error = "cannot write " + outPath;
    return ok;
}

// Returns the first region with this id, or null. The pointer points into the caller's vector and
// is valid only while that vector is unchanged.
const Region* findRegion(const std::vector<Region>& regions, const std::string& id) {
    for (const Region& r : regions)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace

// Appends one placement per row in file order, which matters because drawScreen paints later ones
// over earlier ones.
bool readPlacements(const std::string& path, std::vector<Placement>& out, std::string& error) {
    std::vector<CsvRow> rows;
    if (!readCsv(path, rows, error)) return false;
    for (const CsvRow& row : rows) {
        Placement p;
        p.screen = row.at("screen");
        p.id = row.at("id");
        p.x = std::atoi(row.at("x").c_str());
        p.y = std::atoi(row.at("y").c_str());
        // An empty alpha means fully opaque. Empty cut cells become 0 through atoi, which means no
        // cut.
        p.alpha = row.at("alpha").empty() ? 1.0 : std::atof(row.at("alpha").c_str());
        p.cutW = std::atoi(row.at("cut_w").c_str());
        p.cutH = std::atoi(row.at("cut_h").c_str());
        out.push_back(p);
    }
    return true;
}

bool drawSheet(const Image& picture, const std::vector<Region>& regions, const std::string& file,
               const std::string& outPath, std::string& error) {
    const int margin = 24;
    cairo_surface_t* out =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width + 2 * margin, picture.height + 2 * margin);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.38);
    cairo_paint(cr);
    // Checkerboard under the picture shows its transparent parts.
    for (int y = 0; y < picture.height; y += 8)
        for (int x = 0; x < picture.width; x += 8) {
            // Neighbouring squares differ by one in (x + y) / 8, so light and dark alternate. If a
            // side is not a multiple of 8, the last square runs over into the margin: a width of
            // 100 ends at 104.
            const double v = ((x + y) / 8) % 2 ? 0.55 : 0.75;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, margin + x, margin + y, 8, 8);
            cairo_fill(cr);
        }
    cairo_surface_t* pic = toSurface(picture);
    cairo_set_source_surface(cr, pic, margin, margin);
    cairo_paint(cr);
    // The context keeps its own reference through the source pattern, so the surface can be
    // released here.
    cairo_surface_destroy(pic);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 9);
    cairo_set_line_width(cr, 1);
    for (const Region& r : regions) {
        if (r.file != file) continue;
        // Outline drawn just outside the rectangle, so its own pixels stay visible.
        kindColour(cr, r.kind);
        // A one-pixel line centred on a half coordinate fills exactly one pixel column or row. For
        // l = 10 and width 20, the sides fall on columns 9 and 30 and leave 10 to 29 uncovered.
        cairo_rectangle(cr, margin + r.rect.l - 0.5, margin + r.rect.t - 0.5, r.rect.width() + 1, r.rect.height() + 1);
        cairo_stroke(cr);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, r.id.c_str(), &ext);
        const double tx = margin + r.rect.l + 1, ty = margin + r.rect.t + 10;
        cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
        // A dark box sized from the measured text keeps the label readable on any picture.
        cairo_rectangle(cr, tx - 1, ty - 9, ext.x_advance + 2, 11);
        cairo_fill(cr);
        kindColour(cr, r.kind);
        cairo_move_to(cr, tx, ty);
        cairo_show_text(cr, r.id.c_str());
    }
    cairo_destroy(cr);
    return finish(out, outPath, error);
}

bool drawScreen(const std::map<std::string, Image>& pictures, const std::vector<Region>& regions,
                const std::vector<Placement>& placements, const std::string& screen, const std::string& outPath,
                std::string& error) {
    const bool launcher = screen == "launcher";
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, launcher ? 400 : 640, launcher ? 300 : 480);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const Placement& p : placements) {
        if (p.screen != screen) continue;
        const Region* r = findRegion(regions, p.id);
        // An id missing from the table stops the whole screen before anything is written, while a
        // picture that failed to load only leaves a gap.
        if (!r) {
            error = "screen " + screen + " places unknown region " + p.id;
            cairo_destroy(cr);
            cairo_surface_destroy(out);
            return false;
        }
        const auto pic = pictures.find(r->file);
        if (pic == pictures.end()) continue;  // a missing picture draws nothing, as in the game
        Rect src = r->rect;
        // The cut can only shrink the rectangle: a cutW of 80 on a region 50 wide leaves it at 50.
        if (p.cutW > 0) src.r = std::min(src.r, src.l + p.cutW);
        // Moves the top edge down and keeps the bottom rows: t = 0, b = 100 and cutH = 20 give t =
        // 80. The first row kept is then drawn at p.y.
        if (p.cutH > 0) src.t = std::max(src.t, src.b - p.cutH);
        cairo_surface_t* s = toSurface(pic->second);
        // Clips only ever narrow within a saved state, so without save and restore the second
        // placement would be limited to the area of the first.
        cairo_save(cr);
        cairo_rectangle(cr, p.x, p.y, src.width(), src.height());
        cairo_clip(cr);
        // Shifts the whole picture so that the region's corner lands on the placement: with p.x =
        // 100 and src.l = 30 the picture starts at 70. The clip hides its other regions.
        cairo_set_source_surface(cr, s, p.x - src.l, p.y - src.t);
        // The filter belongs to the pattern that the previous call created, so it has to be set
        // again for each placement.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint_with_alpha(cr, p.alpha);
        cairo_restore(cr);
        cairo_surface_destroy(s);
    }
    cairo_destroy(cr);
    return finish(out, outPath, error);
}

}  // namespace art
