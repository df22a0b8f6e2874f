#include "generate/GlyphSource.h"

#include "generate/HexBits.h"

#include <filesystem>
#include <system_error>

std::optional<GlyphFile> GlyphFile::open(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return GlyphFile(std::move(file), size);
}

GlyphFile::GlyphFile(std::ifstream file, std::uintmax_t size) : file_(std::move(file)), size_(size)
{
}

Glyph GlyphFile::record(std::size_t slot)
{
    Glyph glyph{};
    if ((slot + 1) * kGlyphBytes > size_)
        return glyph;
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(slot * kGlyphBytes));
    file_.read(reinterpret_cast<char*>(glyph.data()), kGlyphBytes);
    if (!file_)
        glyph.fill(0);
    return glyph;
}

std::optional<GlyphSource> GlyphSource::open(const std::string& fontPath,
                                             const std::string& fallbackPath)
{
    std::optional<GlyphFile> font = GlyphFile::open(fontPath);
    if (!font)
        return std::nullopt;
    std::optional<GlyphFile> fallback;
    if (!fallbackPath.empty())
        fallback = GlyphFile::open(fallbackPath);
    return GlyphSource(std::move(*font), std::move(fallback));
}

GlyphSource::GlyphSource(GlyphFile font, std::optional<GlyphFile> fallback)
    : font_(std::move(font)), fallback_(std::move(fallback))
{
}

Glyph GlyphSource::ReadGlyph(char32_t ch)
{
    if (const std::optional<std::size_t> slot = glyphSlot(ch))
        return font_.record(*slot);
    if (fallback_) {
        if (const std::optional<std::size_t> slot = fallbackSlot(ch))
            return fallback_->record(*slot);
    }
    return Glyph{};
}

std::string GlyphSource::bits(char32_t ch)
{
    return bytesToBits(ReadGlyph(ch));
}

bool GlyphSource::draws(char32_t ch)
{
    return glyphSlot(ch) || (fallback_ && fallbackSlot(ch));
}
