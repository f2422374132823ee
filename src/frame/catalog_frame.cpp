#include "frame/catalog.h"

namespace vexal::catalog {

namespace {
constexpr Row kRows[] = {
    {"msec_in_day", "", "const double", Shape::Data, "864000000.0, ten-thousandths of a second in a day", "", ""},
    {"LANG_INDEX", "", "const char* const", Shape::Data, "the language codes \"ukdefrites\", two letters a row", "", ""},
};
}  // namespace

Section frame_section() { return {"data", kRows}; }

std::vector<Section> sections() {
    return {frame_section(), date_section(), num_section(), str_section(),
            blob_section(),  uuid_section(), conv_section()};
}

}  // namespace vexal::catalog
