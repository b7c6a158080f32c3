#include "data/api/MasterJsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "app/util/NumberUtil.h"
#include "data/api/Utf8.h"

namespace Shared::API {

namespace {
using Kind = MasterDocument::Kind;
using Value = MasterDocument::Value;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool InRange(char c, unsigned lo, unsigned hi) {
    auto u = static_cast<unsigned char>(c);
    return u >= lo && u <= hi;
}

// One pass over the text. The text ends in a NUL (std::string keeps one past its end), and a NUL is wrong
// wherever it stands but after the document, so every scan stops at it and no step needs its own end
// check.
class Parser {
public:
    Parser(char* begin, MasterDocument& doc) : _p(begin), _doc(doc) {}

    MasterJsonReader::Outcome Run() {
        using Outcome = MasterJsonReader::Outcome;
        if (InRange(_p[0], 0xEF, 0xEF) && InRange(_p[1], 0xBB, 0xBB) && InRange(_p[2], 0xBF, 0xBF))
            _p += 3;
        SkipWs();
        if (*_p != '{')
            return Outcome::NotAnObject;
        bool any = false, gameMaster = false;
        if (!ReadRoot(any, gameMaster))
            return Outcome::NotAnObject;
        // The document ends at the end of the text or at a NUL byte, whatever follows the NUL: JSON
        // readers take a NUL for the end (files that load must keep loading).
        SkipWs();
        if (*_p != '\0')
            return Outcome::NotAnObject;
        if (!any)
            return Outcome::Empty;
        return gameMaster ? Outcome::Ok : Outcome::NoGameMaster;
    }

private:
    void SkipWs() {
        while (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')
            ++_p;
    }

    // After an element: 1 for a ',' (and the next element is at _p), 0 for the closing bracket, -1 else.
    int NextOrClose(char close) {
        SkipWs();
        if (*_p == ',') {
            ++_p;
            SkipWs();
            return 1;
        }
        if (*_p == close) {
            ++_p;
            return 0;
        }
        return -1;
    }

    // Opens a list or object at _p: false when it is empty (and already closed).
    bool Open(char close) {
        ++_p;
        SkipWs();
        if (*_p != close)
            return true;
        ++_p;
        return false;
    }

    // "name" : with the value at _p.
    bool ReadKey(std::string_view& key) {
        if (*_p != '"' || !ReadText(key))
            return false;
        SkipWs();
        if (*_p != ':')
            return false;
        ++_p;
        SkipWs();
        return true;
    }

    // Moves past one UTF-8 sequence of two to four bytes (RFC 3629: no overlong forms, no surrogates).
    bool SkipMultiByte() {
        char c = _p[0];
        int tail;
        if (InRange(c, 0xC2, 0xDF))
            tail = 1;
        else if (InRange(c, 0xE0, 0xE0))
            tail = InRange(_p[1], 0xA0, 0xBF) ? 2 : 0;
        else if (InRange(c, 0xE1, 0xEC) || InRange(c, 0xEE, 0xEF))
            tail = 2;
        else if (InRange(c, 0xED, 0xED))
            tail = InRange(_p[1], 0x80, 0x9F) ? 2 : 0;
        else if (InRange(c, 0xF0, 0xF0))
            tail = InRange(_p[1], 0x90, 0xBF) ? 3 : 0;
        else if (InRange(c, 0xF1, 0xF3))
            tail = 3;
        else if (InRange(c, 0xF4, 0xF4))
            tail = InRange(_p[1], 0x80, 0x8F) ? 3 : 0;
        else
            return false;
        for (int k = 1; k <= tail; ++k)
            if (!InRange(_p[k], 0x80, 0xBF))
                return false;
        if (tail == 0)
            return false;
        _p += tail + 1;
        return true;
    }

    bool ReadHex4(const char* at, std::uint32_t& out) {
        out = 0;
        for (int k = 0; k < 4; ++k) {
            int d = NumberUtil::HexDigit(at[k]);
            if (d < 0)
                return false;
            out = (out << 4) | static_cast<std::uint32_t>(d);
        }
        return true;
    }

    // A text at the opening quote. Escapes are decoded in place: the decoded form is never longer.
    bool ReadText(std::string_view& out) {
        char* start = ++_p;
        for (;;) {
            char c = *_p;
            if (c == '"') {
                out = {start, static_cast<size_t>(_p - start)};
                ++_p;
                return true;
            }
            if (c == '\\')
                break;
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (static_cast<unsigned char>(c) >= 0x80) {
                if (!SkipMultiByte())
                    return false;
            } else {
                ++_p;
            }
        }
        char* w = _p;
        for (;;) {
            char c = *_p;
            if (c == '"') {
                out = {start, static_cast<size_t>(w - start)};
                ++_p;
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (static_cast<unsigned char>(c) >= 0x80) {
                char* from = _p;
                if (!SkipMultiByte())
                    return false;
                while (from < _p)
                    *w++ = *from++;
                continue;
            }
            if (c != '\\') {
                *w++ = *_p++;
                continue;
            }
            char e = _p[1];
            const char* simple = "\"\"\\\\//b\bf\fn\nr\rt\t";
            bool done = false;
            for (const char* s = simple; *s; s += 2)
                if (e == s[0]) {
                    *w++ = s[1];
                    _p += 2;
                    done = true;
                    break;
                }
            if (done)
                continue;
            std::uint32_t cp;
            if (e != 'u' || !ReadHex4(_p + 2, cp))
                return false;
            _p += 6;
            if (cp >= 0xDC00 && cp <= 0xDFFF)
                return false; // a low surrogate on its own
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                std::uint32_t low;
                if (_p[0] != '\\' || _p[1] != 'u' || !ReadHex4(_p + 2, low) || low < 0xDC00 || low > 0xDFFF)
                    return false;
                _p += 6;
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            w += Utf8::Write(w, cp);
        }
    }

    bool ReadNumber(Value& out) {
        char* start = _p;
        bool negative = *_p == '-';
        if (negative)
            ++_p;
        if (*_p == '0') {
            ++_p;
        } else if (IsDigit(*_p)) {
            while (IsDigit(*_p))
                ++_p;
        } else {
            return false;
        }
        bool whole = true;
        if (*_p == '.') {
            ++_p;
            if (!IsDigit(*_p))
                return false;
            while (IsDigit(*_p))
                ++_p;
            whole = false;
        }
        if (*_p == 'e' || *_p == 'E') {
            ++_p;
            if (*_p == '+' || *_p == '-')
                ++_p;
            if (!IsDigit(*_p))
                return false;
            while (IsDigit(*_p))
                ++_p;
            whole = false;
        }
        if (whole) {
            std::uint64_t v = 0;
            bool fits = true;
            for (const char* q = start + (negative ? 1 : 0); q < _p && fits; ++q) {
                auto d = static_cast<std::uint64_t>(*q - '0');
                fits = v <= (std::numeric_limits<std::uint64_t>::max() - d) / 10;
                v = v * 10 + d;
            }
            constexpr std::uint64_t minMagnitude = std::uint64_t{1} << 63;
            if (fits && !negative) {
                out.Type = Kind::Unsigned;
                out.Unsigned = v;
                return true;
            }
            if (fits && v <= minMagnitude) {
                out.Type = Kind::Integer;
                out.Integer = v == minMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                : -static_cast<std::int64_t>(v);
                return true;
            }
            // Too large for 64 bits: a float, as JSON readers make it.
        }
        double d = 0;
        auto [ptr, ec] = std::from_chars(start, _p, d);
        if (ec == std::errc::result_out_of_range) {
            // Overflow is refused below; an underflow keeps the nearest value, as strtod gives it.
            std::string token(start, _p);
            d = std::strtod(token.c_str(), nullptr);
        } else if (ec != std::errc() || ptr != _p) {
            return false;
        }
        if (!std::isfinite(d))
            return false;
        out.Type = Kind::Float;
        out.Float = d;
        return true;
    }

    bool ReadWord(const char* word) {
        for (const char* w = word; *w; ++w, ++_p)
            if (*_p != *w)
                return false;
        return true;
    }

    // A value that is no list or object.
    bool ReadScalar(Value& out) {
        switch (*_p) {
        case '"': {
            std::string_view text;
            if (!ReadText(text))
                return false;
            out = Value::OfText(text);
            return true;
        }
        case 't':
            out.Type = Kind::Boolean;
            out.Boolean = true;
            return ReadWord("true");
        case 'f':
            out.Type = Kind::Boolean;
            out.Boolean = false;
            return ReadWord("false");
        case 'n':
            out.Type = Kind::Null;
            return ReadWord("null");
        default:
            return ReadNumber(out);
        }
    }

    // Any value; of a list or object only its kind is kept. Nesting is walked with a stack of its own, so
    // depth costs memory in proportion to the text, never call depth.
    bool ReadAny(Value& out) {
        if (*_p != '[' && *_p != '{')
            return ReadScalar(out);
        out.Type = *_p == '[' ? Kind::Array : Kind::Object;
        _stack.clear();
        for (;;) {
            char c = *_p;
            if (c == '[' || c == '{') {
                char close = c == '[' ? ']' : '}';
                if (Open(close)) {
                    _stack.push_back(close);
                    std::string_view key;
                    if (close == '}' && !ReadKey(key))
                        return false;
                    continue; // to the first element
                }
            } else {
                Value ignored;
                if (!ReadScalar(ignored))
                    return false;
            }
            // After an element: move on to the next one, or close as many levels as end here.
            for (;;) {
                if (_stack.empty())
                    return true;
                char close = _stack.back();
                int next = NextOrClose(close);
                if (next < 0)
                    return false;
                if (next == 0) {
                    _stack.pop_back();
                    continue;
                }
                std::string_view key;
                if (close == '}' && !ReadKey(key))
                    return false;
                break;
            }
        }
    }

    bool SkipValue() {
        Value ignored;
        return ReadAny(ignored);
    }

    // A list or object at _p: readElement for each element (at _p), with the separators between them.
    template <typename ReadElement> bool ReadElements(char close, ReadElement readElement) {
        if (!Open(close))
            return true;
        for (;;) {
            if (!readElement())
                return false;
            int next = NextOrClose(close);
            if (next <= 0)
                return next == 0;
        }
    }

    bool ReadRow() {
        return ReadElements(']', [this] {
            Value v;
            if (!ReadAny(v))
                return false;
            _doc.AddValue(v);
            return true;
        });
    }

    bool ReadTable() {
        return ReadElements(']', [this] {
            if (*_p == '[') {
                _doc.AddRow(Kind::Array);
                return ReadRow();
            }
            Value v;
            if (!ReadAny(v))
                return false;
            _doc.AddRow(v.Type);
            return true;
        });
    }

    bool ReadGameMaster() {
        return ReadElements('}', [this] {
            std::string_view name;
            if (!ReadKey(name))
                return false;
            if (*_p == '[') {
                _doc.AddTable(name, Kind::Array);
                return ReadTable();
            }
            Value v;
            if (!ReadAny(v))
                return false;
            _doc.AddTable(name, v.Type);
            return true;
        });
    }

    // The members of the document itself: only "gameMaster" is kept, the last one when repeated.
    bool ReadRoot(bool& any, bool& gameMaster) {
        return ReadElements('}', [&] {
            std::string_view key;
            if (!ReadKey(key))
                return false;
            any = true;
            if (key != "gameMaster")
                return SkipValue();
            gameMaster = *_p == '{';
            _doc.Clear();
            return gameMaster ? ReadGameMaster() : SkipValue();
        });
    }

    char* _p;
    MasterDocument& _doc;
    std::vector<char> _stack; // open brackets of a value being skipped
};
} // namespace

MasterJsonReader::Outcome MasterJsonReader::Read(std::string text, MasterDocument& out) {
    out.Clear();
    auto owned = std::make_unique<std::string>(std::move(text));
    char* begin = owned->data();
    Parser parser(begin, out);
    Outcome outcome = parser.Run();
    if (outcome != Outcome::Ok)
        out.Clear();
    else
        out.Own(std::move(owned));
    return outcome;
}

} // namespace Shared::API
