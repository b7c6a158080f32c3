#pragma once

#include <string>

#include "data/api/MasterDocument.h"

namespace Shared::API {

// Reads the JSON text of a master file straight into a MasterDocument, in one pass and without a JSON
// tree: texts without escapes are viewed where they stand, texts with escapes are decoded in place. The
// whole text is checked as strict JSON (RFC 8259: UTF-8 texts, no control characters in texts, valid
// escapes and surrogate pairs, no leading zeros, finite numbers, nothing after the document but white
// space; a leading byte order mark is skipped, and a NUL byte ends the text as it does for the JSON
// library), so a file is refused exactly when the JSON library refuses it. Repeated member names keep the
// last value.
class MasterJsonReader {
public:
    enum class Outcome {
        Ok,
        NotAnObject,  // not JSON, or JSON that is not an object
        Empty,        // an object without members
        NoGameMaster, // no member "gameMaster", or it is not an object
    };

    // The document owns the text afterwards; on any outcome but Ok it is left empty.
    static Outcome Read(std::string text, MasterDocument& out);
};

} // namespace Shared::API
