// Replacement inside a blob and spreadsheet quoting of a blob, through the string family's
// routines, on the blob's whole text in working memory.
#include "blob_functions/blob_io.h"
#include "string_functions/intern.h"

namespace vexal {

// A result buffer some other routine has filled already (null for SQL NULL).
struct FilledBuffer {
    char* p;
};
template <>
struct frame::Ret<FilledBuffer> {
    using type = char*;
    static type put(FilledBuffer b) noexcept { return b.p; }
};

namespace blob {
namespace {

// The text with search replaced, less its trailing white space, into out. A NULL blob is an
// empty text. With an empty search string, or any of search, replacement and the two flags
// NULL, there is nothing to replace with certainty and the text goes out unchanged: in an
// UPDATE the column keeps its text. SQL NULL only when working memory cannot be had.
bool replace(std::optional<BlobIn> b, std::optional<const char*> search, std::optional<const char*> replacement,
             std::optional<int32_t> all, std::optional<int32_t> ignore_case, BlobOut out) noexcept {
    std::optional<Text> text = read_text(b ? b->rec : nullptr);
    if (!text) return false;
    if (!search || !replacement || !all || !ignore_case || **search == '\0') {
        put_trimmed(out.rec, text->view);
        return true;
    }
    const ISC_LONG all_flag = *all, case_flag = *ignore_case;
    Mem result(intern_replacestring(text->mem.get(), *search, *replacement, &all_flag, &case_flag, 0));
    if (!result) return false;
    text.reset();
    put_trimmed(out.rec, std::string_view(result.get()));
    return true;
}

// The text as one double-quoted field, at most 32758 characters between the quotes.
FilledBuffer quote(BlobIn b) noexcept {
    std::optional<Text> text = read_text(b.rec);
    if (!text) return {nullptr};
    return {intern_excelstring(text->mem.get(), 1)};
}

}  // namespace
}  // namespace blob
}  // namespace vexal

using namespace vexal;

VEXAL_FUNCTION6(blobreplacestring, blob::replace)
VEXAL_FUNCTION1(excelblob, blob::quote)
