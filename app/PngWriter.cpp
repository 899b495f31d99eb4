/*
 * Encodes a picture with libpng in memory, splices the game's text chunk into the finished bytes
 * and writes the result to disk. The chunk's length and checksum are therefore computed here. The
 * file is opened only once encoding has succeeded, so a picture that cannot be encoded leaves an
 * existing file as it was.
 */
#include "PngWriter.h"

#include <png.h>

#include <array>
#include <cstring>
#include <fstream>

namespace {

// The CRC-32 that PNG chunks carry, taken a byte at a time through a table built on the first
// call.
uint32_t Crc32(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        c = table[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(v >> shift));
    }
}

} // namespace

bool PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgba, std::string& error) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "no picture to write";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    std::vector<uint8_t> png;
    // The first call, with no buffer, only measures; the second fills. Either failing leaves png
    // empty, which the size check below catches.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        png.resize(size);
        if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) {
            png.clear();
        }
    }
    if (png.size() < kMarkOffset - 4) {
        error = "cannot write '" + path + "': " + image.message;
        png_image_free(&image);
        return false;
    }
    // The mark goes in right after the header chunk, where it is cheap to find.
    const std::string_view text = kMark.substr(4);
    std::vector<uint8_t> chunk;
    // The length counts the data without the four-byte type: 20 - 4 = 16. The checksum covers type
    // and data, so it skips these length bytes.
    PutBigEndian(chunk, static_cast<uint32_t>(text.size()));
    chunk.insert(chunk.end(), kMark.begin(), kMark.end());
    PutBigEndian(chunk, Crc32(chunk.data() + 4, kMark.size()));
    // Inserted at byte 33, which puts the type at kMarkOffset, 37.
    png.insert(png.begin() + static_cast<std::ptrdiff_t>(kMarkOffset - 4), chunk.begin(),
               chunk.end());

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closed before the test, so that a failed final flush is reported too.
    out.close();
    if (!out) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}
