#include "builder/locale_names.h"

#include "core/text_words.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/uenum.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>
#include <set>

namespace quorle::builder {

std::vector<std::string> gujaratiLocaleNames()
{
    const icu::Locale gujarati("gu");
    std::set<std::string> words;
    auto addName = [&](const icu::UnicodeString& name) {
        std::string utf8;
        name.toUTF8String(utf8);
        for (TextWord& word : findWords(utf8)) {
            if (word.kind == TextWord::Kind::Gujarati)
                words.insert(std::move(word.text));
        }
    };

    for (const char* const* language = icu::Locale::getISOLanguages(); *language; ++language) {
        icu::UnicodeString name;
        addName(icu::Locale(*language).getDisplayLanguage(gujarati, name));
    }
    for (const char* const* country = icu::Locale::getISOCountries(); *country; ++country) {
        icu::UnicodeString name;
        addName(icu::Locale("", *country).getDisplayCountry(gujarati, name));
    }
    for (int script = 0; script < USCRIPT_CODE_LIMIT; ++script) {
        const char* code = uscript_getShortName(static_cast<UScriptCode>(script));
        if (!code)
            continue;
        icu::UnicodeString name;
        addName(icu::Locale::createFromName((std::string("und_") + code).c_str()).getDisplayScript(gujarati, name));
    }

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UEnumeration, decltype(&uenum_close)> currencies(
        ucurr_openISOCurrencies(UCURR_COMMON | UCURR_NON_DEPRECATED, &status), uenum_close);
    while (U_SUCCESS(status)) {
        const UChar* code = uenum_unext(currencies.get(), nullptr, &status);
        if (!code || U_FAILURE(status))
            break;
        UErrorCode nameStatus = U_ZERO_ERROR;
        int32_t length = 0;
        UBool isChoiceFormat = false;
        const UChar* name = ucurr_getName(code, "gu", UCURR_LONG_NAME, &isChoiceFormat, &length, &nameStatus);
        if (U_SUCCESS(nameStatus))
            addName(icu::UnicodeString(name, length));
    }

    status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(gujarati, status);
    if (U_SUCCESS(status)) {
        int32_t count = 0;
        const icu::UnicodeString* months = symbols.getMonths(count);
        for (int32_t i = 0; i < count; ++i)
            addName(months[i]);
        const icu::UnicodeString* weekdays = symbols.getWeekdays(count);
        for (int32_t i = 0; i < count; ++i)
            addName(weekdays[i]);
    }
    return {words.begin(), words.end()};
}

} // namespace quorle::builder
