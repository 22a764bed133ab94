/*
 * Flows the sections down the pages with a single cursor, the upper edge of the free space, which
 * only moves down until a new page resets it. Page units have y pointing up, so the cursor is
 * lowered first and the rectangle then placed with its bottom edge there. Cells refer to sections
 * and entries by index, so the result is valid only for the list it was made from.
 */
#include "app/gallery/GalleryLayout.h"

#include <algorithm>

namespace app {

namespace {

constexpr float kPageTop = GalleryLayout::kPageSize.y - GalleryLayout::kTitleHeight;
constexpr float kBottom = GalleryLayout::kMargin;

// Fills pages from the top; `top` is the free space's upper edge on the last page.
class PageFiller {
public:
    // Starts with one page so that back() is always valid; without any entries the result is a
    // single blank page.
    std::vector<GalleryPage> pages{1};

    void Add(const GallerySection& section, std::size_t index) {
        const int columns = std::max(section.columns, 1);
        const std::size_t count = section.entries.size();
        // Rounds up: 7 entries in 3 columns give 9 / 3 = 3 rows.
        const std::size_t rows = (count + columns - 1) / columns;
        const float height = GalleryLayout::kHeadingHeight + static_cast<float>(rows) * section.cellHeight;
        // A page without cells is kept even if the section is too tall for it, since a new one
        // would offer no more room and leave a blank page behind.
        if (top - height < kBottom && !pages.back().cells.empty()) {
            NewPage();
        }
        Heading(section.title);
        const float width =
            (GalleryLayout::kPageSize.x - 2.0f * GalleryLayout::kMargin) / static_cast<float>(columns);
        for (std::size_t row = 0; row < rows; ++row) {
            if (top - section.cellHeight < kBottom && !pages.back().cells.empty()) {
                NewPage();
                Heading(section.title + " (continued)");
            }
            const std::size_t first = row * columns;
            // Only the last row can be short. With 7 entries in 3 columns it holds 1, starting at
            // 10 + 0.5 * 173.3 * 2 = 183.3. It never exceeds columns, so the unsigned subtraction
            // below cannot wrap.
            const std::size_t inRow = std::min<std::size_t>(columns, count - first);
            // A short last row is centred under the full ones.
            const float left = GalleryLayout::kMargin + 0.5f * width * static_cast<float>(columns - inRow);
            top -= section.cellHeight;
            for (std::size_t i = 0; i < inRow; ++i) {
                pages.back().cells.push_back(
                    {index,
                     first + i,
                     {left + width * static_cast<float>(i), top, width, section.cellHeight}});
            }
        }
    }

private:
    void NewPage() {
        pages.emplace_back();
        top = kPageTop;
    }

    void Heading(const std::string& title) {
        top -= GalleryLayout::kHeadingHeight;
        pages.back().headings.push_back(
            {title,
             {GalleryLayout::kMargin, top, GalleryLayout::kPageSize.x - 2.0f * GalleryLayout::kMargin,
              GalleryLayout::kHeadingHeight}});
    }

    float top = kPageTop;
};

}  // namespace

engine::Rect GalleryLayout::PictureArea(const engine::Rect& cell) {
    return {cell.x, cell.y + kLabelHeight, cell.width, std::max(cell.height - kLabelHeight, 0.0f)};
}

engine::Rect GalleryLayout::LabelArea(const engine::Rect& cell) {
    return {cell.x, cell.y, cell.width, std::min(kLabelHeight, cell.height)};
}

std::vector<GalleryPage> GalleryLayout::Paginate(const std::vector<GallerySection>& sections) {
    PageFiller filler;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!sections[i].entries.empty()) {
            // Passes the index in the full list, so skipped empty sections do not shift the
            // others.
            filler.Add(sections[i], i);
        }
    }
    return filler.pages;
}

}  // namespace app
