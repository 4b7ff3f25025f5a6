// SPDX-License-Identifier: MIT
// The helper's answer, written as one JSON object: names from the network are outside input, so
// every text is escaped (quotes, backslashes, control characters), invalid UTF-8 becomes U+FFFD,
// and the answer is bounded in entries and in bytes. No Qt, no libsmbclient: the tests use it
// as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace KestSmbHelper {

// The reader gives up past these (4 MiB, 32767 entries); the helper stays well inside them.
constexpr std::size_t MaxAnswerBytes = 4 * 1024 * 1024 - 4096;
constexpr std::size_t MaxEntries = 32767;
constexpr std::size_t MaxNameBytes = 1020; // 255 characters of up to four bytes
constexpr std::size_t MaxCommentBytes = 1020;

// Appends `text` as a JSON string, cut at a character boundary after at most `maxBytes` bytes
// of the original.
inline void appendJsonString(std::string& out, std::string_view text, std::size_t maxBytes)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The length of a well-formed UTF-8 sequence starting here, 0 when it is not one.
        std::size_t length = 0;
        if (c < 0x80)
            length = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            length = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4;
        if (length > 1) {
            if (i + length > text.size())
                length = 0;
            for (std::size_t k = 1; length && k < length; ++k)
                if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                    length = 0;
            if (length == 3) {
                const auto d = static_cast<unsigned char>(text[i + 1]);
                if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0)) // overlong, surrogate
                    length = 0;
            } else if (length == 4) {
                const auto d = static_cast<unsigned char>(text[i + 1]);
                if ((c == 0xF0 && d < 0x90) || (c == 0xF4 && d >= 0x90)) // overlong, past U+10FFFF
                    length = 0;
            }
        }
        if (i + (length ? length : 1) > maxBytes)
            break;
        if (length == 0) {
            out += "\\ufffd";
            ++i;
        } else if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20 || c == 0x7F) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
            ++i;
        }
    }
    out += '"';
}

// Collects the entries of one listing and writes the answer.
class Answer {
public:
    // False (and nothing added) once the answer is full: the listing must then fail, since a
    // cut list would pass for the whole level. Comments are cut; names never are.
    bool add(int type, std::string_view name, std::string_view comment)
    {
        if (m_count >= MaxEntries)
            return false;
        // A cut name would name another resource: such an entry (longer than any SMB name) is
        // left out.
        if (name.size() > MaxNameBytes)
            return true;
        std::string entry = m_count ? "," : "";
        entry += "{\"type\":" + std::to_string(type) + ",\"name\":";
        appendJsonString(entry, name, MaxNameBytes);
        entry += ",\"comment\":";
        appendJsonString(entry, comment, MaxCommentBytes);
        entry += '}';
        if (m_entries.size() + entry.size() + 64 > MaxAnswerBytes)
            return false;
        m_entries += entry;
        ++m_count;
        return true;
    }
    std::string success() const { return "{\"ok\":true,\"entries\":[" + m_entries + "]}\n"; }
    static std::string failure(std::string_view error, int code)
    {
        std::string out = "{\"ok\":false,\"error\":";
        appendJsonString(out, error, 200);
        out += ",\"errno\":" + std::to_string(code) + "}\n";
        return out;
    }

private:
    std::string m_entries;
    std::size_t m_count = 0;
};

} // namespace KestSmbHelper
