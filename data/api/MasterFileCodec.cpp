#include "data/api/MasterFileCodec.h"

#include <zip.h>

namespace Shared::API {

namespace {
struct ZipArchive {
    zip_t* Handle = nullptr;
    ~ZipArchive() {
        if (Handle)
            zip_discard(Handle);
    }
};
struct ZipFile {
    zip_file_t* Handle = nullptr;
    ~ZipFile() {
        if (Handle)
            zip_fclose(Handle);
    }
};

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Strict UTF-8: no overlong forms, no encoded surrogates, nothing above U+10FFFF.
bool NextCodePoint(std::string_view s, size_t& i, std::uint32_t& cp) {
    auto b = [&](size_t k) { return static_cast<std::uint8_t>(s[k]); };
    std::uint8_t c = b(i);
    size_t len;
    std::uint32_t min;
    if (c < 0x80) {
        cp = c;
        ++i;
        return true;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return false;
    }
    if (i + len > s.size())
        return false;
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    i += len;
    return true;
}
} // namespace

std::optional<std::vector<std::uint8_t>>
MasterFileCodec::ExtractEntryFromBuffer(const std::vector<std::uint8_t>& zip, std::string& error) {
    if (zip.empty() || zip.size() > MaxBodyBytes) {
        error = "the archive is empty or too large";
        return std::nullopt;
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(zip.data(), zip.size(), 0, &zerr);
    if (!src) {
        zip_error_fini(&zerr);
        error = "the archive cannot be read";
        return std::nullopt;
    }
    ZipArchive archive;
    archive.Handle = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    zip_error_fini(&zerr);
    if (!archive.Handle) {
        zip_source_free(src);
        error = "the body is not a zip archive";
        return std::nullopt;
    }
    if (zip_get_num_entries(archive.Handle, 0) < 1) {
        error = "the archive has no entry";
        return std::nullopt;
    }
    const char* name = zip_get_name(archive.Handle, 0, ZIP_FL_ENC_RAW);
    zip_int64_t index = name ? zip_name_locate(archive.Handle, name, ZIP_FL_ENC_RAW) : -1;
    zip_stat_t st;
    zip_stat_init(&st);
    if (index < 0 || zip_stat_index(archive.Handle, static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_SIZE)) {
        error = "the first entry cannot be found";
        return std::nullopt;
    }
    if (st.size > MaxEntryBytes) {
        error = "the first entry is too large";
        return std::nullopt;
    }
    ZipFile file;
    file.Handle = zip_fopen_index(archive.Handle, static_cast<zip_uint64_t>(index), 0);
    if (!file.Handle) {
        error = "the first entry cannot be opened";
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(static_cast<size_t>(st.size));
    // Read one byte past the declared size: an entry that inflates to more than it declares is refused.
    std::uint8_t extra = 0;
    zip_int64_t n = out.empty() ? 0 : zip_fread(file.Handle, out.data(), out.size());
    if (n != static_cast<zip_int64_t>(out.size()) || zip_fread(file.Handle, &extra, 1) != 0) {
        error = "the first entry is damaged";
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> MasterFileCodec::XorUtf16Units(std::string_view utf8, std::uint8_t key) {
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 4);
    size_t i = 0;
    while (i < utf8.size()) {
        std::uint32_t cp;
        if (!NextCodePoint(utf8, i, cp))
            return std::nullopt;
        if (cp < 0x10000) {
            // The high byte is kept, so a unit never turns into a surrogate.
            AppendUtf8(out, cp ^ key);
        } else {
            std::uint32_t v = cp - 0x10000;
            std::uint32_t hi = (0xD800 | (v >> 10)) ^ key;
            std::uint32_t lo = (0xDC00 | (v & 0x3FF)) ^ key;
            AppendUtf8(out, 0x10000 + (((hi & 0x3FF) << 10) | (lo & 0x3FF)));
        }
    }
    return out;
}

MasterFileCodec::Decoded MasterFileCodec::Decode(const std::vector<std::uint8_t>& zip,
                                                 std::uint8_t scrambleByte) {
    Decoded d;
    auto entry = ExtractEntryFromBuffer(zip, d.Error);
    if (!entry)
        return d;
    std::string_view text(reinterpret_cast<const char*>(entry->data()), entry->size());
    d.Json = XorUtf16Units(text, scrambleByte);
    if (!d.Json)
        d.Error = "the payload is not UTF-8 text";
    return d;
}

std::vector<std::uint8_t> MasterFileCodec::Encode(std::string_view json, std::uint8_t scrambleByte,
                                                  const std::string& entryName) {
    auto scrambled = XorUtf16Units(json, scrambleByte);
    if (!scrambled)
        return {};
    return Zip({{entryName, std::move(*scrambled)}});
}

std::vector<std::uint8_t>
MasterFileCodec::Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!out) {
        zip_error_fini(&zerr);
        return {};
    }
    zip_source_keep(out); // read back after the archive is closed
    std::vector<std::uint8_t> bytes;
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &zerr);
    zip_error_fini(&zerr);
    bool ok = archive != nullptr;
    if (ok) {
        // The payloads must outlive zip_close, which is when libzip reads them.
        for (const auto& [name, payload] : entries) {
            zip_source_t* entry = zip_source_buffer(archive, payload.data(), payload.size(), 0);
            ok = entry && zip_file_add(archive, name.c_str(), entry, ZIP_FL_ENC_UTF_8) >= 0;
            if (!ok) {
                if (entry)
                    zip_source_free(entry);
                break;
            }
        }
        if (!ok || zip_close(archive) != 0) {
            zip_discard(archive); // a failed close leaves the archive open
            ok = false;
        }
    }
    if (ok && zip_source_open(out) == 0) {
        zip_source_seek(out, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<size_t>(size));
            if (zip_source_read(out, bytes.data(), bytes.size()) != size)
                bytes.clear();
        }
        zip_source_close(out);
    }
    zip_source_free(out);
    return bytes;
}

} // namespace Shared::API
