#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fixtures {

// `data` compressed as Flate data, as a PDF stream with /FlateDecode holds it.
std::string deflated(const std::string& data);

enum class Locked { No, Rc4, Aes256 };

// One page per kind of stream qpdf's writer meets, each drawing one image or holding a
// content stream: a large and a small JPEG (not decoded by qpdf), large Flate data (kept as
// it is), a large image without a filter (compressed on the way) and a large content stream
// without one. The JPEG bytes are noise from `seed`: qpdf never decodes them. Locked files
// open without a password.
void write_image_pdf(const std::string& path, unsigned seed, Locked locked = Locked::No);

// A one-page PDF whose only stream is its content stream: 200 KB of noise from `seed`, as
// Flate data that qpdf writes as it is. (Viewers show an error on the page.)
void write_large_flate_pdf(const std::string& path, unsigned seed);

// A one-page PDF drawing one "JPEG" of `size` bytes of noise from `seed` (qpdf never decodes
// it, so every byte is copied as it is).
void write_jpeg_pdf(const std::string& path, unsigned seed, std::size_t size);

struct PageStream {
    std::string filter;  // "" when there is none
    std::string raw;     // as stored, decrypted
    std::string decoded; // "" when qpdf cannot decode it
};

// The stream that makes each page of the file at `path`, as qpdf reads it: its image, or its
// content stream when it draws none. Throws on a warning.
std::vector<PageStream> page_streams(const std::string& path);

} // namespace fixtures
