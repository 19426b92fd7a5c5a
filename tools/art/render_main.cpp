// art-render: draws one SVG at its own pixel size, or scaled to another (the desktop icons drawn
// from the window icon's source), and writes it as PNG, JPEG or TGA.
//   art-render <in.svg> <out.png|out.jpg|out.tga> [width height]
#include <cstdio>
#include <cstdlib>
#include <string>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "image_io.h"

namespace {

// Cairo keeps premultiplied BGRA words; the files want straight RGBA.
art::Image fromCairo(cairo_surface_t* surface, int width, int height) {
    art::Image image = art::makeImage(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows may be padded, so each one is found through the stride rather than width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = data + y * stride + x * 4;
            const unsigned a = p[3];
            std::uint8_t* out = image.at(x, y);
            for (int c = 0; c < 3; ++c) {
                // Bytes lie as B, G, R, A on a little-endian machine, so 2 - c picks red, green,
                // then blue.
                const unsigned v = p[2 - c];
                // Undoes the premultiplication, rounding to nearest: v = 64 at a = 128 gives
                // (16320 + 64) / 128 = 128. Premultiplied colour never exceeds alpha, so the
                // result stays within 255. Alpha 0 holds no colour and would divide by zero, so it
                // becomes black.
                out[c] = static_cast<std::uint8_t>(a == 0 ? 0 : (v * 255 + a / 2) / a);
            }
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

// width, height 0: the SVG's own size.
bool render(const char* input, int width, int height, art::Image& image, std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(input, &gerror);
    if (!handle) {
        error = std::string(input) + ": " + (gerror ? gerror->message : "unreadable SVG");
        if (gerror) g_error_free(gerror);
        return false;
    }
    gdouble w = 0, h = 0;
    // The SVG must state a usable size of its own even when the caller asks for another one. The
    // limit of 8192 a side matches the one main puts on its arguments.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w < 1 || h < 1 || w > 8192 || h > 8192) {
        error = std::string(input) + ": the SVG needs a width and height in pixels";
        g_object_unref(handle);
        return false;
    }
    // If either side is missing, both come from the SVG, with fractions cut off: 64.7 becomes 64.
    if (width <= 0 || height <= 0) {
        width = static_cast<int>(w);
        height = static_cast<int>(h);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The viewport spans the whole surface, which is what scales the drawing to the requested
    // size.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    if (!ok) {
        error = std::string(input) + ": " + (gerror ? gerror->message : "render failed");
        if (gerror) g_error_free(gerror);
    } else {
        // Cairo may hold back drawing, so it must be flushed before fromCairo reads the pixels
        // directly.
        cairo_surface_flush(surface);
        image = fromCairo(surface, width, height);
    }
    // Success and render failure both pass through here, so the context, surface and handle are
    // released once on either path.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, so the range test below rejects it. With no size
    // arguments both stay 0, which render takes as the SVG's own size.
    const int width = argc == 5 ? std::atoi(argv[3]) : 0, height = argc == 5 ? std::atoi(argv[4]) : 0;
    if ((argc != 3 && argc != 5) || (argc == 5 && (width < 1 || height < 1 || width > 8192 || height > 8192))) {
        std::fprintf(stderr, "usage: art-render <in.svg> <out.png|out.jpg|out.tga> [width height]\n");
        // Status 2 means wrong arguments; 1 means the drawing or writing failed.
        return 2;
    }
    art::Image image;
    std::string error;
    if (!render(argv[1], width, height, image, error)) {
        std::fprintf(stderr, "art-render: %s\n", error.c_str());
        return 1;
    }
    const std::string out = argv[2];
    const bool ok =
        art::lowerExtension(out) == "jpg" ? art::writeJpeg(out, image, 96, error) : art::writeImage(out, image, error);
    if (!ok) {
        std::fprintf(stderr, "art-render: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
