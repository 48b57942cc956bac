// The display text of a date and a time.
#include "engine/text/date_text.h"

namespace {

constexpr int kNoon = 12;
constexpr int kCentury = 100;

std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string_view NameText(std::string_view name, bool abbreviated) {
    return abbreviated ? name.substr(0, kShortNameLength) : name;
}

std::string YearText(int yr, Flags<DateFmt> datfmt) {
    return datfmt.Any(DateFmt::ShortYear) && yr < kCentury ? TwoDigits(yr) : std::to_string(kBaseYear + yr);
}

}  // namespace

std::string NumberToDate(const BD_TIME& bTime, Flags<DateFmt> datfmt) {
    std::string text;
    if (!datfmt.Any(DateFmt::Show)) return text;

    const auto add = [&](DateFmt part, std::string_view separator, std::string_view piece) {
        if (!datfmt.Any(part)) return;
        if (!text.empty()) text += separator;
        text += piece;
    };
    const std::string_view month = NameText(Mon[bTime.mo], datfmt.Any(DateFmt::ShortMonth));
    const std::string year = YearText(bTime.yr, datfmt);
    if (datfmt.Any(DateFmt::Dashes)) {
        add(DateFmt::Day, "", TwoDigits(bTime.dm));
        add(DateFmt::Month, "-", month);
        add(DateFmt::Year, "-", year);
    } else if (datfmt.Any(DateFmt::Words)) {
        add(DateFmt::Weekday, "", NameText(Dow[bTime.wd], datfmt.Any(DateFmt::ShortWeekday)));
        add(DateFmt::Month, " ", month);
        add(DateFmt::Day, " ", std::to_string(bTime.dm));
        add(DateFmt::Year, ", ", year);
    } else {
        add(DateFmt::Month, "", TwoDigits(bTime.mo + 1));
        add(DateFmt::Day, "/", TwoDigits(bTime.dm));
        add(DateFmt::Year, "/", year);
    }
    return text;
}

std::string NumberToTime(const BD_TIME& bTime, Flags<TimeFmt> timfmt) {
    if (!timfmt.All(TimeFmt::Show | TimeFmt::Hours)) return {};

    const bool clock24 = timfmt.Any(TimeFmt::Clock24);
    std::string text = std::to_string(clock24 ? bTime.hr : (bTime.hr + kNoon - 1) % kNoon + 1);
    if (timfmt.Any(TimeFmt::Minutes)) text += ':' + TwoDigits(bTime.mn);
    if (timfmt.All(TimeFmt::Minutes | TimeFmt::Seconds)) text += ':' + TwoDigits(bTime.sc);
    if (!clock24) {
        text += bTime.hr < kNoon ? " A" : " P";
        if (!timfmt.Any(TimeFmt::ShortMarker)) text += 'M';
    }
    return text;
}

std::string NumberToDateTime(double value, Flags<DateFmt> datfmt, Flags<TimeFmt> timfmt) {
    const std::optional<BD_TIME> moment = SerialToBDTime(value);
    if (!moment) return "!DATE";

    std::string first = NumberToTime(*moment, timfmt);
    std::string second = NumberToDate(*moment, datfmt);
    if (timfmt.Any(TimeFmt::DateFirst)) first.swap(second);
    if (!first.empty() && !second.empty()) first += ' ';
    return first + second;
}
