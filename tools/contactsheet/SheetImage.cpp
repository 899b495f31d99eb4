/*
 * Keeps a picture as tightly packed 8-bit RGB rows, loads and saves it through libpng's simplified
 * API, and draws into it. Every drawing method ends in Set, which drops pixels outside the
 * picture, so Fill, Place and Label may run over an edge. Place reads the other picture's pixels
 * directly and therefore keeps its own source bounds.
 */
#include "SheetImage.h"

#include "LabelFont.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

} // namespace

// The size members must be set before Fill runs, because Set clips against them.
SheetImage::SheetImage(int width, int height, uint32_t rgb)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 3) {
    Fill(0, 0, width, height, rgb);
}

bool SheetImage::Read(const std::string& path, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = path + ": " + image.message;
        return false;
    }
    // Far past any screen the game draws: a huge header is a broken file.
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        // The header read succeeded, so libpng still holds its state; this path never reaches the
        // finishing call and has to release it.
        png_image_free(&image);
        error = path + ": " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                " is no screenshot size";
        return false;
    }
    // The format must be set before PNG_IMAGE_SIZE, which works out the byte count from it. With
    // no background colour passed below, transparent pixels blend over the zeroed buffer, that is,
    // over black.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    // Members change only once decoding has succeeded, which is what keeps the old picture intact
    // on failure.
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_ = std::move(pixels);
    return true;
}

bool SheetImage::Write(const std::string& path, std::string& error) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels_.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        return false;
    }
    return true;
}

void SheetImage::Set(int x, int y, uint32_t rgb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
    p[0] = static_cast<uint8_t>(rgb >> 16);
    p[1] = static_cast<uint8_t>(rgb >> 8);
    p[2] = static_cast<uint8_t>(rgb);
}

void SheetImage::Fill(int x, int y, int w, int h, uint32_t rgb) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            Set(i, j, rgb);
        }
    }
}

void SheetImage::Place(const SheetImage& source, int x, int y, int w, int h) {
    if (source.width_ <= 0 || source.height_ <= 0 || w <= 0 || h <= 0) {
        return;
    }
    // The smaller ratio fits both sides: 1920 x 1080 in a 180 x 320 cell gives 0.09375, so 180 x
    // 101, starting 109 rows down.
    const double k =
        std::min(static_cast<double>(w) / source.width_, static_cast<double>(h) / source.height_);
    const int dw = std::max(1, static_cast<int>(source.width_ * k));
    const int dh = std::max(1, static_cast<int>(source.height_ * k));
    const int ox = x + (w - dw) / 2;
    const int oy = y + (h - dh) / 2;
    for (int j = 0; j < dh; ++j) {
        const int sy0 = static_cast<int>(j / k);
        // Taking at least one row keeps n above zero when enlarging. At 0.09375, target row 0
        // averages source rows 0 to 9 and row 1 takes 10 to 20.
        const int sy1 = std::max(sy0 + 1, std::min(source.height_, static_cast<int>((j + 1) / k)));
        for (int i = 0; i < dw; ++i) {
            const int sx0 = static_cast<int>(i / k);
            const int sx1 =
                std::max(sx0 + 1, std::min(source.width_, static_cast<int>((i + 1) / k)));
            // The mean of the source pixels under this one, so thin lines and
            // small text thin out instead of flickering in and out.
            uint32_t sum[3] = {0, 0, 0};
            uint32_t n = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                const uint8_t* row = &source.pixels_[static_cast<size_t>(sy) * source.width_ * 3];
                for (int sx = sx0; sx < sx1; ++sx) {
                    sum[0] += row[sx * 3];
                    sum[1] += row[sx * 3 + 1];
                    sum[2] += row[sx * 3 + 2];
                    ++n;
                }
            }
            Set(ox + i, oy + j, (sum[0] / n) << 16 | (sum[1] / n) << 8 | (sum[2] / n));
        }
    }
}

void SheetImage::Label(const std::string& text, int x, int y, int scale, uint32_t rgb) {
    for (size_t c = 0; c < text.size(); ++c) {
        const auto& rows = LabelFont::Glyph(text[c]);
        // Each character advances by the glyph width plus one blank column, so 12 pixels at scale
        // 2.
        const int gx = x + static_cast<int>(c) * (LabelFont::kWidth + 1) * scale;
        for (int r = 0; r < LabelFont::kHeight; ++r) {
            for (int b = 0; b < LabelFont::kWidth; ++b) {
                // Bit 4 is the left column, so b = 4 tests bit 0. Clear bits paint nothing and
                // leave the background showing.
                if (rows[r] & (0x10 >> b)) {
                    Fill(gx + b * scale, y + r * scale, scale, scale, rgb);
                }
            }
        }
    }
}
