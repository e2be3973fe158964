// The pixels of Korvo's screen at one moment, and the questions that tests ask of them.
// Whatever the mouse pointer covers counts as matching.
#pragma once

#include "project/geometry.h"
#include "project/pixels.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

constexpr COLOUR BLACK{};

struct TEXT_MATCH {
    POINT at;
    COLOUR ink;
    COLOUR paper;
};

struct SCREENSHOT {
    int width = 0;
    int height = 0;
    std::vector<COLOUR> pixels;
    RECT pointer;

    [[nodiscard]] COLOUR at(POINT point) const { return pixels.at(point.y * width + point.x); }

    // Colours match if they agree in the five bits that every depth keeps.
    [[nodiscard]] bool is_all(RECT area, COLOUR colour) const;
    [[nodiscard]] bool equals(const SCREENSHOT &other) const;

    // Text in the library's font: anywhere and in any two colours, or at a place in these.
    [[nodiscard]] std::optional<TEXT_MATCH> find_text(const std::string &text) const;
    [[nodiscard]] bool has_text(const std::string &text) const { return find_text(text).has_value(); }
    [[nodiscard]] bool has_text(const std::string &text, POINT corner, COLOUR ink = BLACK, COLOUR paper = WHITE) const;

    void save_as_ppm(const std::filesystem::path &name) const;
};
