/*
 * Trims a typed word, derives its lookup key, and scans the page file named after the key's first
 * character for records whose key field matches, turning each into a row. The verdict then follows
 * from whether any row came back. Each check reads the page again through findRecords.
 */
#include "core/speller.h"

#include "core/lookup.h"
#include "core/roman_scheme.h"
#include "startup/page_record.h"

namespace quorle {
namespace {

// trimTrailingBlanks(keyField) == key, without trimming every line of a page.
bool keyFieldEquals(std::string_view keyField, std::string_view key)
{
    // A trimmed field never ends in a blank, so a key that does can never be equal to one.
    if (!key.empty() && key.back() == ' ')
        return false; // a trimmed field never ends in a blank
    if (keyField.size() < key.size() || keyField.compare(0, key.size(), key) != 0)
        return false;
    // After the key only blanks may follow: field "ab  " matches key "ab", field "abc" does not.
    return keyField.find_first_not_of(' ', key.size()) == std::string_view::npos;
}

} // namespace

std::string_view verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Exact:
        return "Exact spelling";
    case Verdict::Default:
        return "Default spelling";
    case Verdict::Fine:
        return "Fine as it is";
    case Verdict::Cleared:
        break;
    }
    // Cleared, and any value outside the listed ones, yields the empty text.
    return {};
}

std::vector<ResultRow> findRecords(TextFiles& files, const std::string& pagePath,
                                   std::string_view key)
{
    std::vector<ResultRow> rows;
    PageReader page(files, pagePath);
    std::string_view line;
    while (page.nextLine(line)) {
        // The key is compared before the line is cut, so only matching lines pay for cutRecord.
        if (!keyFieldEquals(recordKey(line), key))
            continue;
        const PageRecord record = cutRecord(line);
        rows.push_back({std::string(trimTrailingBlanks(record.spelling)),
                        std::string(trimTrailingBlanks(record.gujarati)),
                        composeLabel(record.code)});
    }
    return rows;
}

Speller::Speller(TextFiles& files, DataSet dataSet) : files_(files), dataSet_(std::move(dataSet)) {}

CheckResult Speller::check(std::string_view typed) const
{
    CheckResult result;
    result.word = std::string(trimBlanks(typed));
    if (result.word.empty())
        return result;

    result.key = scheme::lookupKey(result.word);
    // A key whose first character has no page file is simply not found.
    if (const auto name = pageFileNameFor(result.key))
        result.rows = findRecords(files_, dataSet_.path(*name), result.key);
    result.verdict = !result.rows.empty()             ? Verdict::Exact
                     : scheme::hasUncertainSpelling(result.word) ? Verdict::Default
                                                         : Verdict::Fine;
    return result;
}

} // namespace quorle
