// What the generators share: the catalog's sections and the reading of its SQL type texts.
#pragma once

#include "frame/catalog.h"

#include <string>
#include <vector>

namespace vexal::catalog {

inline std::vector<Section> sections() {
    return {frame_section(), date_section(), number_section(), string_section(),
            blob_section(),  uuid_section(), conv_section()};
}

inline bool declared(const Row& r) { return r.shape != Shape::Routine && r.shape != Shape::Data; }

inline std::vector<std::string> split_args(const std::string& args) {
    std::vector<std::string> out;
    std::string cur;
    int depth = 0;
    for (char c : args) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            out.push_back(cur);
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.empty()) out.push_back(cur);
    for (auto& a : out) {
        std::size_t b = a.find_first_not_of(' ');
        std::size_t e = a.find_last_not_of(' ');
        a = b == std::string::npos ? "" : a.substr(b, e - b + 1);
    }
    return out;
}

// The C prototype of a row's entry point, from its SQL types.
std::string c_prototypes();
// The UDR module covers every function over plain values: not the blob functions.
bool udr_covered(const Row& r);
// The UDR module's function table and its CREATE FUNCTION script.
std::string udr_thunks();
std::string udr_create();

}  // namespace vexal::catalog
