// Points, ranges and rectangles, counted in pixels or in cells.
// Ranges and rectangles include both of their ends.
#pragma once

#include <algorithm>

struct POINT {
    int x = 0;
    int y = 0;

    bool operator==(const POINT &) const = default;
};

struct RANGE {
    int first = 0;
    int last = 0;
};

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

constexpr POINT operator+(POINT a, POINT b) { return {a.x + b.x, a.y + b.y}; }

constexpr RECT operator+(RECT area, POINT offset) {
    return {area.left + offset.x, area.top + offset.y, area.right + offset.x, area.bottom + offset.y};
}

constexpr int width_of(RECT area) { return area.right - area.left + 1; }
constexpr int height_of(RECT area) { return area.bottom - area.top + 1; }

constexpr bool contains(RANGE range, int value) { return range.first <= value && value <= range.last; }

constexpr bool contains(RECT area, POINT point) {
    return contains({area.left, area.right}, point.x) && contains({area.top, area.bottom}, point.y);
}

constexpr RECT rect_at(POINT corner, int width, int height) {
    return {corner.x, corner.y, corner.x + width - 1, corner.y + height - 1};
}

constexpr RECT rect_between(POINT a, POINT b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// What a one-pixel frame around `area` leaves free.
constexpr RECT inside_of(RECT area) { return {area.left + 1, area.top + 1, area.right - 1, area.bottom - 1}; }

// Its width or height is below 1 when the two do not meet.
constexpr RECT overlap_of(RECT a, RECT b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Visits the points of `area` in reading order.
template <typename VISIT> void for_each_point(RECT area, VISIT visit) {
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x) visit(POINT{x, y});
}
