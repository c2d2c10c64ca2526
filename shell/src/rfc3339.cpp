#include "rfc3339.hpp"

#include <cctype>

namespace rizovor {

namespace {

// Reads `count` digits at `at`; -1 when they are not all digits.
int digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

int days_in_month(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool at_is(std::string_view text, std::size_t at, char c) { return at < text.size() && text[at] == c; }

}  // namespace

bool is_rfc3339_date_time(std::string_view text) {
    // full-date "T" partial-time time-offset; RFC 3339 allows a lower-case "t"/"z" and a space separator.
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    if (year < 0 || !at_is(text, 4, '-') || !at_is(text, 7, '-') || month < 1 || month > 12 || day < 1 ||
        day > days_in_month(year, month)) {
        return false;
    }
    if (!(at_is(text, 10, 'T') || at_is(text, 10, 't') || at_is(text, 10, ' '))) return false;
    const int hour = digits(text, 11, 2);
    const int minute = digits(text, 14, 2);
    const int second = digits(text, 17, 2);
    if (hour < 0 || hour > 23 || !at_is(text, 13, ':') || minute < 0 || minute > 59 || !at_is(text, 16, ':') ||
        second < 0 || second > 60) {
        return false;
    }
    std::size_t at = 19;
    if (at_is(text, at, '.')) {
        const std::size_t start = ++at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        if (at == start) return false;
    }
    if (at_is(text, at, 'Z') || at_is(text, at, 'z')) return at + 1 == text.size();
    if (!(at_is(text, at, '+') || at_is(text, at, '-'))) return false;
    const int offset_hour = digits(text, at + 1, 2);
    const int offset_minute = digits(text, at + 4, 2);
    return offset_hour >= 0 && offset_hour <= 23 && at_is(text, at + 3, ':') && offset_minute >= 0 &&
           offset_minute <= 59 && at + 6 == text.size();
}

}  // namespace rizovor
