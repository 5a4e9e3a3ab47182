/*
 * Matches file names against a list of wildcard patterns, trying the parts between semicolons in
 * turn until one fits. Only "*" is special; other characters must match themselves, apart from
 * case.
 */
#include "choosers/file_patterns.h"

#include <cctype>

namespace lumika {
namespace {

bool sameLetter(char a, char b) {
    // The cast is needed because tolower is undefined for negative values, which bytes above 127
    // can be as plain char.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

// Wildcard match with one remembered "*" to fall back to: linear in practice, no recursion.
bool matchesOne(const std::string& name, const std::string& pattern) {
    std::size_t n = 0, p = 0, starAt = std::string::npos, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && sameLetter(pattern[p], name[n])) {
            ++p;
            ++n;
        } else if (starAt != std::string::npos) {
            // On a mismatch the last "*" swallows one more character and matching resumes behind
            // it. With "*.WAV" and "a.wav.wav" the first ".wav" uses up the pattern too early, so
            // the star grows until the second one ends the name.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // Stars left at the end match nothing, so "a*" fits "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

bool MatchesPattern(const std::string& name, const std::string& patterns) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t semicolon = patterns.find(';', start);
        // For the last part semicolon is npos, and substr cuts the huge length down to the rest of
        // the text.
        const std::string one = trimmed(patterns.substr(start, semicolon - start));
        if (!one.empty() && matchesOne(name, one))
            return true;
        if (semicolon == std::string::npos)
            return false;
        start = semicolon + 1;
    }
}

} // namespace lumika
