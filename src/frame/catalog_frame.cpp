/*
 * Puts together the list of sections: the exported data symbols held here come first, then the
 * other families' rows, each paired with its table of parameter names.
 */
#include "frame/catalog.h"

namespace vexal::catalog {

namespace {
constexpr Row kRows[] = {
    {"msec_in_day", "", "const double", Shape::Data, "864000000.0, ten-thousandths of a second in a day", "", ""},
    {"LANG_INDEX", "", "const char* const", Shape::Data, "the language codes \"ukdefrites\", two letters a row", "", ""},
};
}  // namespace

Section frame_section() { return {"data", kRows}; }

namespace {
// The data section goes without this step: its symbols are not declared to SQL, so params stays
// empty.
Section with(Section s, std::span<const Params> p) {
    s.params = p;
    return s;
}
}  // namespace

std::vector<Section> sections() {
    return {frame_section(),
            with(date_section(), date_params()),
            with(num_section(), num_params()),
            with(str_section(), str_params()),
            with(blob_section(), blob_params()),
            with(uuid_section(), uuid_params()),
            with(conv_section(), conv_params())};
}

}  // namespace vexal::catalog
