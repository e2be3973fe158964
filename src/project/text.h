// Numbers as the dialogs read them and the screens show them,
// and the cutting and wrapping of texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An empty text is 0; one with any other character than a digit has no value.
std::optional<int> parse_decimal(std::string_view text);
std::optional<std::uint32_t> parse_hex(std::string_view text);

// The last `count` digits, with leading zeros.
std::string decimal_digits(int value, int count);
std::string hex_digits(std::uint32_t value, int count);

// At most `max_bytes` of a UTF-8 text, cut between two characters.
std::string cut_text(std::string_view text, std::size_t max_bytes);

// Breaks at every newline, and at a blank wherever a line would be longer than `width`.
std::vector<std::string> wrap_text(std::string_view text, std::size_t width);
