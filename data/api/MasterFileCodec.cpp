/*
 * Converts between JSON text and the zipped, scrambled form of a master file, using libzip on
 * memory buffers. Decode extracts the first entry and then unscrambles it; Encode scrambles the
 * text and then zips it, and both share XorUtf16Units. The functions keep no state between calls.
 * Reading failures come back as an empty optional with a reason, writing failures as an empty byte
 * vector.
 */
#include "data/api/MasterFileCodec.h"

#include <cstring>

#include <zip.h>

#include "data/api/Utf8.h"

namespace Shared::API {

namespace {
// Discards instead of closing, as nothing is to be written back on any return path.
struct ZipArchive {
    zip_t* Handle = nullptr;
    ~ZipArchive() {
        if (Handle)
            zip_discard(Handle);
    }
};
// Declared after the ZipArchive in its user, so it is destroyed first and the entry closes while
// its archive is still open.
struct ZipFile {
    zip_file_t* Handle = nullptr;
    ~ZipFile() {
        if (Handle)
            zip_fclose(Handle);
    }
};

// One code point with each of its UTF-16 units XORed with the key.
std::uint32_t XorUnit(std::uint32_t cp, std::uint8_t key) {
    if (cp < 0x10000)
        return cp ^ key; // the high byte is kept, so a unit never turns into a surrogate
    // The key reaches only the low eight of each surrogate's ten payload bits, so both halves stay
    // surrogates. With key 0x01, U+1F600 is D83D DE00, becomes D83C DE01 and so yields U+1F201.
    std::uint32_t v = cp - 0x10000;
    std::uint32_t hi = (0xD800 | (v >> 10)) ^ key;
    std::uint32_t lo = (0xDC00 | (v & 0x3FF)) ^ key;
    return 0x10000 + (((hi & 0x3FF) << 10) | (lo & 0x3FF));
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
    // The 0 tells libzip not to free the buffer; it reads from zip directly, so zip must stay
    // unchanged while the archive is open.
    zip_source_t* src = zip_source_buffer_create(zip.data(), zip.size(), 0, &zerr);
    if (!src) {
        zip_error_fini(&zerr);
        error = "the archive cannot be read";
        return std::nullopt;
    }
    ZipArchive archive;
    // On success the archive takes over src; on failure src is still ours, hence the explicit free
    // below.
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
    // The declared size must be known, because the output buffer is allocated from it.
    if (index < 0 || zip_stat_index(archive.Handle, static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_SIZE)) {
        error = "the first entry cannot be found";
        return std::nullopt;
    }
    // Checked before the allocation, so a huge declared size costs no memory.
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
    // Only 0 from the second read, the end of the entry, is accepted; a read error gives -1 and is
    // refused as well.
    if (n != static_cast<zip_int64_t>(out.size()) || zip_fread(file.Handle, &extra, 1) != 0) {
        error = "the first entry is damaged";
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> MasterFileCodec::XorUtf16Units(std::string_view utf8, std::uint8_t key) {
    // A unit keeps its encoded length, except that a one-byte unit may grow to two: twice the input is
    // always enough.
    std::string out(utf8.size() * 2, '\0');
    char* w = out.data();
    const char* in = utf8.data();
    size_t i = 0;
    // Runs of ASCII text stay ASCII under a key below 0x80, so eight bytes go at once.
    if (key < 0x80) {
        constexpr std::uint64_t high = 0x8080808080808080ull;
        // The multiplication copies the key into all eight bytes, so one XOR treats each byte
        // alike and byte order does not matter.
        const std::uint64_t keys = 0x0101010101010101ull * key;
        while (i + 8 <= utf8.size()) {
            std::uint64_t block;
            std::memcpy(&block, in + i, 8);
            // Some byte of this block has its top bit set, so the scan below stops inside the
            // block and needs no end check.
            if (block & high) {
                // Up to the next multi-byte unit one by one, then on in blocks again.
                while (static_cast<unsigned char>(in[i]) < 0x80)
                    *w++ = static_cast<char>(in[i++] ^ key);
                std::uint32_t cp;
                if (!Utf8::Next(utf8, i, cp))
                    return std::nullopt;
                w += Utf8::Write(w, XorUnit(cp, key));
                continue;
            }
            block ^= keys;
            std::memcpy(w, &block, 8);
            w += 8;
            i += 8;
        }
    }
    // Takes the last bytes that fill no block, or the whole text when the key is 0x80 or more.
    // There ASCII does not stay ASCII: 0x41 under key 0x80 becomes U+00C1, which takes two bytes.
    while (i < utf8.size()) {
        std::uint32_t cp;
        if (!Utf8::Next(utf8, i, cp))
            return std::nullopt;
        w += Utf8::Write(w, XorUnit(cp, key));
    }
    // Cuts the buffer from its worst-case size to what was written.
    out.resize(static_cast<size_t>(w - out.data()));
    return out;
}

MasterFileCodec::Decoded MasterFileCodec::Decode(const std::vector<std::uint8_t>& zip,
                                                 std::uint8_t scrambleByte) {
    Decoded d;
    auto entry = ExtractEntryFromBuffer(zip, d.Error);
    if (!entry)
        return d;
    // Only a view, so entry has to live until the XOR has produced its own string.
    std::string_view text(reinterpret_cast<const char*>(entry->data()), entry->size());
    d.Json = XorUtf16Units(text, scrambleByte);
    if (!d.Json)
        d.Error = "the payload is not UTF-8 text";
    return d;
}

std::vector<std::uint8_t> MasterFileCodec::Encode(std::string_view json, std::uint8_t scrambleByte,
                                                  const std::string& entryName) {
    auto scrambled = XorUtf16Units(json, scrambleByte);
    // Text that is not valid UTF-8 gives no archive at all.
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
            // A successful add hands entry over to the archive; after a failed one it is still
            // ours and must be freed here.
            ok = entry && zip_file_add(archive, name.c_str(), entry, ZIP_FL_ENC_UTF_8) >= 0;
            if (!ok) {
                if (entry)
                    zip_source_free(entry);
                break;
            }
        }
        // After a failed add the archive is never closed, so no partial archive gets written.
        if (!ok || zip_close(archive) != 0) {
            zip_discard(archive); // a failed close leaves the archive open
            ok = false;
        }
    }
    if (ok && zip_source_open(out) == 0) {
        // The finished archive's length is found by seeking to its end; the position must go back
        // to the start before reading.
        zip_source_seek(out, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<size_t>(size));
            // A short read gives an empty result, never a truncated archive.
            if (zip_source_read(out, bytes.data(), bytes.size()) != size)
                bytes.clear();
        }
        zip_source_close(out);
    }
    zip_source_free(out);
    return bytes;
}

} // namespace Shared::API
