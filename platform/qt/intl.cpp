/*
 * Fills the international settings from the user's default locale. Whatever the locale gives that
 * cannot be expressed in the program's own text or layout codes keeps its default. Currency
 * layouts are found by formatting a sample amount and looking the result up in a table.
 */
#include "platform/intl.h"

#include <QLocale>
#include <array>
#include <optional>

#include "platform/qt/convert.h"

namespace {

using namespace platform;

// In the order of their codes.
constexpr std::array kPositiveLayouts{"$1", "1$", "$ 1", "1 $"};
// Has to contain each positive layout with a minus in front, because GetIntlSettings dereferences
// that lookup unchecked.
constexpr std::array kNegativeLayouts{"($1)", "-$1", "$-1",  "$1-",  "(1$)", "-1$",
                                      "1-$",  "1$-", "-1 $", "-$ 1", "1 $-"};

// Locales write a no-break space where the user types a blank.
QString WithPlainBlanks(QString text) {
    return text.replace(QChar::Nbsp, ' ');
}

std::optional<std::string> Representable(const QString& text) {
    const std::string converted = FromQString(text);
    // Converting back shows whether a character was lost on the way.
    return !text.isEmpty() && ToQString(converted) == text ? std::optional(converted) : std::nullopt;
}

char Separator(const QString& text, char fallback) {
    const auto converted = Representable(WithPlainBlanks(text));
    return converted && converted->size() == 1 ? converted->front() : fallback;
}

QString LayoutOf(const QLocale& locale, qlonglong amount) {
    // The locale's own minus sign may be another character than the hyphen in the tables.
    return WithPlainBlanks(locale.toCurrencyString(amount, "$")).replace(locale.negativeSign(), "-");
}

std::optional<int> CodeOf(const auto& layouts, const QString& layout) {
    const auto found = std::find(layouts.begin(), layouts.end(), layout);
    return found == layouts.end() ? std::nullopt : std::optional<int>(found - layouts.begin());
}

}  // namespace

IntlSettings GetIntlSettings() {
    const QLocale locale;
    IntlSettings settings;
    settings.sDecimal = Separator(locale.decimalPoint(), settings.sDecimal);
    settings.sThousand = Separator(locale.groupSeparator(), settings.sThousand);
    // A fallback can clash with the locale's other separator. A decimal comma then gets a point
    // for thousands, and any other decimal sign a comma.
    if (settings.sThousand == settings.sDecimal) settings.sThousand = settings.sDecimal == ',' ? '.' : ',';

    const auto symbol = Representable(locale.currencySymbol());
    if (!symbol) return settings;
    settings.sCurrency = *symbol;
    settings.iCurrency = CodeOf(kPositiveLayouts, LayoutOf(locale, 1)).value_or(settings.iCurrency);
    // Used when the locale's negative layout is not in the table: code 3, "1 $", becomes "-1 $",
    // which is code 8.
    const auto withMinusFirst = CodeOf(kNegativeLayouts, QString("-") + kPositiveLayouts[settings.iCurrency]);
    settings.iNegCurr = CodeOf(kNegativeLayouts, LayoutOf(locale, -1)).value_or(*withMinusFirst);
    return settings;
}
