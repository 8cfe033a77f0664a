#pragma once
// Test support: PNG files put together chunk by chunk, each with its CRC, for pictures that are
// damaged or odd in exactly one way; and the CRCs of a damaged file put right, so that what it
// tests lies past the chunk check.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tg::pngchunks {

// PNG's CRC-32 of the chunk's type and data.
inline std::uint32_t crc(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        c ^= bytes[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

inline std::string be32(std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

inline const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

// The length, type, data and CRC of one chunk.
inline std::string chunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    return be32(static_cast<std::uint32_t>(data.size())) + typed +
           be32(crc(reinterpret_cast<const std::uint8_t*>(typed.data()), typed.size()));
}

// An IHDR chunk: no interlace. colourType 3 is a palette, 6 RGBA.
inline std::string header(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType) {
    return chunk("IHDR",
                 be32(width) + be32(height) +
                     std::string{static_cast<char>(bitDepth), static_cast<char>(colourType), 0, 0, 0});
}

inline const std::string kEnd = chunk("IEND", "");

// bytes as a zlib stream of stored (uncompressed) blocks: image data needing no compressor.
inline std::string storedZlib(const std::string& bytes) {
    std::string out = "\x78\x01";
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(bytes.size() - at, 65535);
        const bool last = at + n == bytes.size();
        out += static_cast<char>(last ? 1 : 0);
        out += {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(~n),
                static_cast<char>(~n >> 8)};
        out += bytes.substr(at, n);
        at += n;
    } while (at < bytes.size());
    std::uint32_t a = 1, b = 0; // Adler-32
    for (unsigned char c : bytes)
        a = (a + c) % 65521, b = (b + a) % 65521;
    return out + be32(b << 16 | a);
}

// Rewrites the CRC of every whole chunk after the signature to match its type and data; stops at
// the first chunk that does not fit in the bytes.
inline void fixCrcs(std::uint8_t* data, std::size_t size) {
    std::size_t at = 8;
    while (size >= at && size - at >= 12) {
        const std::uint32_t length = std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 |
                                     std::uint32_t{data[at + 2]} << 8 | data[at + 3];
        if (length > size - at - 12) return;
        const std::uint32_t c = crc(data + at + 4, std::size_t{length} + 4);
        std::uint8_t* out = data + at + 8 + length;
        for (int i = 0; i < 4; ++i)
            out[i] = static_cast<std::uint8_t>(c >> (24 - 8 * i));
        at += 12 + std::size_t{length};
    }
}

} // namespace tg::pngchunks
