/*
 * Converts between numbers and digits, and cuts or wraps text by counting bytes. Only `cut_text`
 * looks at where UTF-8 characters begin.
 */
#include "project/text.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::size_t MAX_UTF8_CONTINUATIONS = 3;

bool continues_character(char byte) { return (byte & 0xC0) == 0x80; }

// Fills from the right, so with three decimal digits 7 gives `007` and 1234 gives `234`.
std::string last_digits(std::uint32_t value, int count, unsigned base) {
    std::string digits(count, '0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value /= base)
        *digit = "0123456789ABCDEF"[value % base];
    return digits;
}

template <typename NUMBER> std::optional<NUMBER> parse_digits(std::string_view text, int base) {
    if (text.empty()) return 0;
    NUMBER value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // Overflow, trailing characters and a minus sign all give no value; `from_chars` alone would
    // accept `-5` for an int.
    if (error != std::errc{} || stop != end || text.front() == '-') return std::nullopt;
    return value;
}

} // namespace

std::optional<int> parse_decimal(std::string_view text) { return parse_digits<int>(text, 10); }

std::optional<std::uint32_t> parse_hex(std::string_view text) { return parse_digits<std::uint32_t>(text, 16); }

std::string decimal_digits(int value, int count) { return last_digits(std::max(value, 0), count, 10); }

std::string hex_digits(std::uint32_t value, int count) { return last_digits(value, count, 16); }

std::string cut_text(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return std::string(text);
    // `text[length]` is the first byte left out. While it continues a character, the cut moves
    // back, by three bytes at most.
    std::size_t length = max_bytes;
    while (length > 0 && max_bytes - length < MAX_UTF8_CONTINUATIONS && continues_character(text[length])) --length;
    return std::string(text.substr(0, length));
}

std::vector<std::string> wrap_text(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t length = std::min(text.find('\n'), text.size());
        // The blank may stand right at `width`: `one two three` at 7 gives `one two` and `three`.
        // Without a blank up to there, the line stays long.
        if (length > width) length = std::min(text.rfind(' ', width), length);
        lines.emplace_back(text.substr(0, length));
        // Also drops the newline or blank at the break, so each round makes progress even when the
        // line is empty.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return lines;
}
