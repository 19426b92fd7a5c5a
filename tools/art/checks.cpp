/*
 * Checks game assets against two tables, one of files and one of rectangles within them, and
 * gathers every finding as a line of text instead of stopping at the first. checkAll drives the
 * work: it compares the tables with each other, then sends each file to the sound, layout or
 * picture check by its format. Pictures that pass their file-level checks are kept in a shared
 * map, and the site check compares rectangles across them once all files are done. Rectangles
 * include their left and top edges and exclude the right and bottom ones.
 */
#include "checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include <vorbis/vorbisfile.h>

namespace art {

namespace {

// The weights add up to 1000, so the result stays within 0..255: white gives 255 and pure green
// 149.
int luminance(const std::uint8_t* p) { return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000; }

std::string rectText(const Rect& r) {
    return std::to_string(r.l) + "," + std::to_string(r.t) + "-" + std::to_string(r.r) + "," + std::to_string(r.b);
}

// Returns a pointer into the caller's vector, or null if the file is not listed. With duplicates
// the first entry wins.
const FileRule* findRule(const std::vector<FileRule>& files, const std::string& file) {
    for (const FileRule& f : files)
        if (f.file == file) return &f;
    return nullptr;
}

// The search spans the regions of all files, so a site can refer to a region in another picture.
const Region* findRegion(const std::vector<Region>& regions, const std::string& id) {
    for (const Region& r : regions)
        if (r.id == id) return &r;
    return nullptr;
}

// Tests the pair both ways round, because the caller passes regions in table order.
bool overlapIntended(const Region& a, const Region& b) {
    // The shared header band of the second sheet is the top of the training background.
    const auto pair = [&](const char* x, const char* y) {
        return (a.id == x && b.id == y) || (a.id == y && b.id == x);
    };
    return pair("N-HEAD", "N-TRBG");
}

}  // namespace

// Decides whether a rectangle shows nothing but one colour, within a tolerance. Brightness, colour
// and alpha are judged separately, as a shape may be visible through just one of them. An empty
// rectangle counts as flat.
bool isFlat(const Image& image, const Rect& rect) {
    int lo = 255, hi = 0, alphaLo = 255, alphaHi = 0, colourSpread = 0;
    const std::uint8_t* first = nullptr;
    for (int y = rect.t; y < rect.b; ++y) {
        for (int x = rect.l; x < rect.r; ++x) {
            const std::uint8_t* p = image.at(x, y);
            // Alpha is measured before transparent pixels are skipped, so a white shape on a
            // transparent ground has a spread of 255 and is not flat.
            alphaLo = std::min<int>(alphaLo, p[3]);
            alphaHi = std::max<int>(alphaHi, p[3]);
            if (p[3] == 0) continue;  // a transparent pixel's colour is never seen
            const int lum = luminance(p);
            lo = std::min(lo, lum);
            hi = std::max(hi, lum);
            if (!first) first = p;
            // Each channel is compared with the first visible pixel, not between its extremes: 100
            // followed by 90 and 110 gives a spread of 10.
            colourSpread = std::max(
                {colourSpread, std::abs(p[0] - first[0]), std::abs(p[1] - first[1]), std::abs(p[2] - first[2])});
        }
    }
    if (!first) return true;  // nothing visible at all
    // A one-colour silhouette still shows a shape through its alpha.
    if (alphaHi - alphaLo > kFlatSpread) return false;
    // Brightness alone would miss some pictures: red (255,0,0) and green (0,130,0) both have
    // luminance 76, but their channels differ by up to 255.
    return hi - lo <= kFlatSpread && colourSpread <= kFlatSpread * 2;
}

bool isFullyOpaque(const Image& image, const Rect& rect) {
    for (int y = rect.t; y < rect.b; ++y)
        for (int x = rect.l; x < rect.r; ++x)
            if (image.at(x, y)[3] != 255) return false;
    return true;
}

bool isFullyTransparent(const Image& image, const Rect& rect) {
    for (int y = rect.t; y < rect.b; ++y)
        for (int x = rect.l; x < rect.r; ++x)
            if (image.at(x, y)[3] != 0) return false;
    return true;
}

// Computes the Pearson correlation of the two rectangles' luminance, from -1 to 1. It compares
// patterns, so a copy that is evenly brighter or has more contrast still scores near 1. If the
// sizes differ, just the common top-left part is compared.
double correlation(const Image& a, const Rect& ra, const Image& b, const Rect& rb) {
    const int w = std::min(ra.width(), rb.width()), h = std::min(ra.height(), rb.height());
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    const double n = static_cast<double>(w) * h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double va = luminance(a.at(ra.l + x, ra.t + y));
            const double vb = luminance(b.at(rb.l + x, rb.t + y));
            sa += va, sb += vb, saa += va * va, sbb += vb * vb, sab += va * vb;
        }
    }
    // Both terms lack the same factor of n, which cancels in the division. For values 10, 20
    // against 60, 80: cov is 2200 - 30 * 140 / 2 = 100, den is sqrt(50 * 200) = 100, and the
    // result is 1.
    const double cov = sab - sa * sb / n;
    const double den = std::sqrt((saa - sa * sa / n) * (sbb - sb * sb / n));
    // A rectangle of even brightness has no variance; it yields 0, no match, instead of a division
    // by zero.
    return den <= 1e-9 ? 0.0 : cov / den;
}

// Works on the two tables alone and opens no asset, so mistakes in the tables show up even when
// pictures are missing.
std::vector<std::string> checkTables(const std::vector<Region>& regions, const std::vector<FileRule>& files) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Region& r = regions[i];
        const FileRule* rule = findRule(files, r.file);
        if (!rule) {
            problems.push_back(r.file + ": region " + r.id + " names a file missing from the file table");
            continue;
        }
        // A render size, where given, replaces the file's size as the space that rectangles must
        // fit in; zero means none.
        const int w = rule->renderWidth ? rule->renderWidth : rule->width;
        const int h = rule->renderHeight ? rule->renderHeight : rule->height;
        if (!r.rect.inside(w, h))
            problems.push_back(r.file + ": " + r.id + " " + rectText(r.rect) + " lies outside the picture");
        // The minimum size of the file table must cover every rectangle the game reads.
        if (r.kind == "region" && (r.rect.r > rule->width || r.rect.b > rule->height))
            problems.push_back(r.file + ": " + r.id + " reaches past the file's minimum size");
        if (r.kind == "site") {
            const Region* lit = findRegion(regions, r.ref);
            if (!lit)
                problems.push_back(r.file + ": site " + r.id + " refers to unknown region " + r.ref);
            else if (lit->rect.width() != r.rect.width() || lit->rect.height() != r.rect.height())
                problems.push_back(r.file + ": site " + r.id + " is not the size of " + r.ref);
        }
        if (r.kind != "region") continue;
        // Starting at i + 1 reports each overlapping pair once and never compares a region with
        // itself.
        for (std::size_t j = i + 1; j < regions.size(); ++j) {
            const Region& o = regions[j];
            if (o.kind != "region" || o.file != r.file || !r.rect.overlaps(o.rect)) continue;
            if (!overlapIntended(r, o)) problems.push_back(r.file + ": " + r.id + " overlaps " + o.id);
        }
    }
    return problems;
}

// Checks one picture as a whole, then each of its rectangles except those of kind "area". The
// decoded image is added to loaded for checkSites.
std::vector<std::string> checkPicture(const std::string& gameDir, const FileRule& rule,
                                      const std::vector<Region>& regions, std::map<std::string, Image>& loaded) {
    std::vector<std::string> problems;
    const std::string path = gameDir + "/" + rule.file;
    Image image;
    std::string error;
    if (!readImage(path, image, error)) {
        problems.push_back(rule.file + ": " + error);
        return problems;
    }
    const std::string size = std::to_string(image.width) + " x " + std::to_string(image.height);
    const std::string want = std::to_string(rule.width) + " x " + std::to_string(rule.height);
    if (rule.exact && (image.width != rule.width || image.height != rule.height))
        problems.push_back(rule.file + ": is " + size + ", must be exactly " + want);
    if (!rule.exact && (image.width < rule.width || image.height < rule.height))
        problems.push_back(rule.file + ": is " + size + ", must be at least " + want);
    if (rule.alpha && !image.hasAlpha) problems.push_back(rule.file + ": has no alpha channel");
    if (rule.format == "tga") {
        TgaInfo info;
        if (readTgaInfo(path, info, error) && (info.bitsPerPixel != 32 || info.alphaBits != 8))
            problems.push_back(rule.file + ": must be 32-bit with 8 alpha bits");
    }
    // With a wrong size, alpha or format the rectangle checks would only add follow-on messages,
    // so the picture is dropped here and stays out of loaded.
    if (!problems.empty()) return problems;
    for (const Region& r : regions) {
        if (r.file != rule.file || r.kind == "area") continue;
        if (!r.rect.inside(image.width, image.height)) {
            problems.push_back(rule.file + ": " + r.id + " " + rectText(r.rect) + " lies outside the picture");
            continue;
        }
        if (isFlat(image, r.rect)) problems.push_back(rule.file + ": " + r.id + " is blank (one flat colour)");
        // Transparency has to be allowed by the region's "alpha" flag; otherwise a single pixel
        // below 255 is reported.
        if (image.hasAlpha && !r.hasFlag("alpha") && !isFullyOpaque(image, r.rect))
            problems.push_back(rule.file + ": " + r.id + " must be fully opaque");
        // The pointer's hot spot is its top-left pixel: the arrow's tip has to be drawn there.
        if (r.hasFlag("tip") && image.at(r.rect.l, r.rect.t)[3] < 128)
            problems.push_back(rule.file + ": " + r.id + " has no visible tip on its top-left pixel");
    }
    // Stored even if some rectangles failed, so its sites can still be compared. The image is
    // moved, so it must not be used after this line.
    loaded[rule.file] = std::move(image);
    return problems;
}

// Compares each site with the region it refers to. The two may lie in different pictures, so this
// has to run after all pictures were loaded.
std::vector<std::string> checkSites(const std::vector<Region>& regions, const std::map<std::string, Image>& loaded) {
    std::vector<std::string> problems;
    for (const Region& site : regions) {
        if (site.kind != "site") continue;
        const Region* lit = findRegion(regions, site.ref);
        if (!lit) continue;  // reported by checkTables
        const auto a = loaded.find(site.file), b = loaded.find(lit->file);
        if (a == loaded.end() || b == loaded.end()) continue;  // the picture itself was reported
        // correlation reads pixels without a bounds check of its own, so both rectangles must be
        // inside their pictures first.
        if (!site.rect.inside(a->second.width, a->second.height) ||
            !lit->rect.inside(b->second.width, b->second.height))
            continue;
        const double c = correlation(a->second, site.rect, b->second, lit->rect);
        // The message keeps four characters of the number: 0.734512 is shown as 0.73.
        if (c < kSiteCorrelation)
            problems.push_back(site.file + ": painted " + site.id + " does not line up with " + lit->id +
                               " (correlation " + std::to_string(c).substr(0, 4) + ")");
    }
    return problems;
}

// Decodes the whole stream, which both finds damage and gives the real length in sample frames.
std::vector<std::string> checkSound(const std::string& gameDir, const FileRule& rule) {
    const std::string path = gameDir + "/" + rule.file;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return {rule.file + ": missing or not Ogg Vorbis"};
    std::vector<std::string> problems;
    long long frames = 0;
    const vorbis_info* info = ov_info(&vf, -1);
    const long rate = info ? info->rate : 0;
    char buffer[8192];
    int section = 0;
    for (;;) {
        // Asks for little-endian, signed samples of two bytes. The result is a byte count, 0 at
        // the end of the stream, or negative on an error.
        const long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            problems.push_back(rule.file + ": damaged Vorbis stream");
            break;
        }
        const vorbis_info* now = ov_info(&vf, section);
        // The channel count can change between sections of a chained stream, so it is looked up
        // per read. 4096 bytes of stereo are 4096 / (2 * 2) = 1024 frames.
        frames += got / (2 * (now ? now->channels : 1));
    }
    // Also closes the file that ov_fopen opened. The rate was copied earlier, as info is not valid
    // after this.
    ov_clear(&vf);
    // A damaged stream was counted only in part, so its length is not judged.
    if (problems.empty() && rate > 0) {
        // Multiplying first keeps the milliseconds: 22050 frames at 44100 Hz give 500. A maxMs of
        // 0 turns the length check off.
        const long long ms = frames * 1000 / rate;
        if (rule.maxMs > 0 && (ms < rule.minMs || ms > rule.maxMs))
            problems.push_back(rule.file + ": lasts " + std::to_string(ms) + " ms, must be " +
                               std::to_string(rule.minMs) + ".." + std::to_string(rule.maxMs) + " ms");
    }
    return problems;
}

std::vector<std::string> checkLayout(const std::string& gameDir, const FileRule& rule,
                                     const std::vector<Region>& regions) {
    // Binary mode delivers CR and 0x1A unchanged, so the text-mode conversion can be imitated
    // below on any platform.
    std::ifstream in(gameDir + "/" + rule.file, std::ios::binary);
    if (!in) return {rule.file + ": missing"};
    const std::vector<std::uint8_t> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> problems;
    // The size rule applies to the bytes on disk, before any CR is removed.
    if (rule.bytes > 0 && static_cast<long>(raw.size()) != rule.bytes)
        problems.push_back(rule.file + ": is " + std::to_string(raw.size()) + " bytes, must be " +
                           std::to_string(rule.bytes));
    // The game reads the file in text mode: CR LF turns into LF and 0x1A ends the data.
    std::vector<std::uint8_t> data;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == 0x1A) {
            problems.push_back(rule.file + ": byte 0x1A at offset " + std::to_string(i) + " ends the file early");
            break;
        }
        // Only a CR directly before LF is dropped. Each one removed moves all later records
        // forward by a byte, so records must be cut from data, not raw.
        if (raw[i] == 0x0D && i + 1 < raw.size() && raw[i + 1] == 0x0A) continue;
        data.push_back(raw[i]);
    }
    // Takes whole records of 24 bytes; 50 bytes give two, and the last two bytes are ignored.
    for (std::size_t rec = 0; (rec + 1) * 24 <= data.size(); ++rec) {
        // A record is twelve signed 16-bit numbers, low byte first: 2C 01 reads as 300 and FF FF
        // as -1.
        int v[12];
        for (int k = 0; k < 12; ++k)
            v[k] = static_cast<std::int16_t>(data[rec * 24 + k * 2] | (data[rec * 24 + k * 2 + 1] << 8));
        if (v[6] < 0 || (v[2] == 0 && v[3] == 0)) continue;  // inactive or empty
        // The record stores width and height, while Rect wants the right and bottom edges: 10, 20,
        // 30, 40 becomes 10,20-40,60.
        const Rect lit{v[0], v[1], v[0] + v[2], v[1] + v[3]};
        // All four edges must match a region exactly; lying inside one is not enough.
        const bool known = v[8] == 2 && std::any_of(regions.begin(), regions.end(), [&](const Region& r) {
                               return r.file == "gfx/select.jpg" && r.kind == "region" && r.rect.l == lit.l &&
                                      r.rect.t == lit.t && r.rect.r == lit.r && r.rect.b == lit.b;
                           });
        if (!known)
            problems.push_back(rule.file + ": record " + std::to_string(rec) + " reads " + rectText(lit) +
                               " of picture " + std::to_string(v[8]) + ", which is no region of gfx/select.jpg");
    }
    return problems;
}

// Problems come out in a fixed order: tables, then files in table order, then sites.
std::vector<std::string> checkAll(const std::string& gameDir, const std::vector<Region>& regions,
                                  const std::vector<FileRule>& files) {
    std::vector<std::string> problems = checkTables(regions, files);
    std::map<std::string, Image> loaded;
    for (const FileRule& rule : files) {
        std::vector<std::string> more;
        // Any format other than "ogg" and "layout" is treated as a picture.
        if (rule.format == "ogg")
            more = checkSound(gameDir, rule);
        else if (rule.format == "layout")
            more = checkLayout(gameDir, rule, regions);
        else
            more = checkPicture(gameDir, rule, regions, loaded);
        problems.insert(problems.end(), more.begin(), more.end());
    }
    const auto sites = checkSites(regions, loaded);
    problems.insert(problems.end(), sites.begin(), sites.end());
    return problems;
}

}  // namespace art
