#pragma once

#include "picture/PageCells.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct PictureRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PictureRect&) const = default;
};

struct PictureSize
{
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

// Where one avatar goes in the picture.
struct PlacedAvatar
{
    PictureRect cell;   // the whole cell: grey there when the avatar cannot be shown
    PictureRect image;  // the avatar at the size the page shows it, inside the cell
    std::size_t avatar; // index into PicturePlan::addresses()
};

struct PictureLayout
{
    PictureSize size;                  // the whole picture; white where no avatar is
    std::vector<PlacedAvatar> avatars; // in page order
};

// A generated page as a picture: its tables stacked top to bottom at the page's natural size,
// centred tables centred, each cell at the size its markup gives. Avatars without a size of
// their own in the markup (the friend table's) take the size their picture has.
class PicturePlan
{
public:
    // A bigger picture is refused rather than made: it would not fit in memory.
    static constexpr long long kMostPixels = 40'000'000;
    static constexpr int kLongestSide = 32'000;
    // The size of a failed avatar that the page gives no size.
    static constexpr PictureSize kUnknownAvatarSize{50, 50};

    explicit PicturePlan(std::string_view page);

    // Every avatar address of the page, each once, in the order of first use.
    const std::vector<std::string>& addresses() const { return addresses_; }

    // The layout, given each address's picture size (nullopt: it could not be fetched or
    // read), indexed as addresses(). nullopt when the picture would be too large.
    std::optional<PictureLayout>
    layOut(const std::vector<std::optional<PictureSize>>& naturalSizes) const;

private:
    std::vector<PageTable> tables_;
    std::vector<std::string> addresses_;
    // The index into addresses_ of every cell's image, in page order.
    std::vector<std::size_t> cellAvatars_;
};
