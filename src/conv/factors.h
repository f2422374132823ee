// The unit conversions that are one multiplication or division by a fixed factor. Each row is a
// pair of opposite conversions sharing its factor: `divide` takes x / factor (from -> to), and
// `multiply` takes x * factor (to -> from). The entry points, and the catalog rows, come from
// this one table; the library and the catalog both include it.
#pragma once

#include <cstddef>
#include <string_view>

namespace vexal::conv {

struct FactorPair {
    const char* divide;    // entry point: from -> to, x / factor
    const char* multiply;  // entry point: to -> from, x * factor
    double factor;
    const char* from;
    const char* to;
};

inline constexpr FactorPair kFactorPairs[] = {
    // Power and energy
    {"kw2bhp", "bhp2kw", 0.745699, "kilowatt", "brake horsepower"},
    {"kw2ps", "ps2kw", 0.73549875, "kilowatt", "metric horsepower (PS)"},
    {"j2cal", "cal2j", 4.1868, "joule", "calorie"},
    // Pressure
    {"pa2torr", "torr2pa", 133.322, "pascal", "torr"},
    {"pa2psi", "psi2pa", 6894.757, "pascal", "pound per square inch"},
    {"pa2bar", "bar2pa", 100000.0, "pascal", "bar"},
    {"torr2bar", "bar2torr", 750.0638, "torr", "bar"},
    // Mass. A tonne is a million grams.
    {"g2t", "t2g", 1000000.0, "gram", "tonne"},
    {"kg2lb", "lb2kg", 0.45359237, "kilogram", "pound"},
    {"g2oztr", "oztr2g", 31.1, "gram", "troy ounce"},
    {"g2oz", "oz2g", 28.3495, "gram", "ounce"},
    {"g2ct", "ct2g", 0.2, "gram", "carat"},
    // Volume
    {"cbm2rt", "rt2cbm", 2.83168, "cubic metre", "register ton"},
    {"l2usgal", "usgal2l", 3.785411, "litre", "US gallon"},
    {"l2gbgal", "gbgal2l", 4.546091, "litre", "imperial gallon"},
    {"l2usqt", "usqt2l", 0.9463531, "litre", "US quart"},
    {"l2gbqt", "gbqt2l", 1.136521, "litre", "imperial quart"},
    {"l2uspt", "uspt2l", 0.473176, "litre", "US pint"},
    {"l2gbpt", "gbpt2l", 0.568262, "litre", "imperial pint"},
    {"ml2usfloz", "usfloz2ml", 29.5735, "millilitre", "US fluid ounce"},
    {"ml2gbfloz", "gbfloz2ml", 28.4131, "millilitre", "imperial fluid ounce"},
    {"l2bbl", "bbl2l", 158.988, "litre", "barrel"},
    // Area
    {"sqm2sqyd", "sqyd2sqm", 0.8361, "square metre", "square yard"},
    {"sqm2ac", "ac2sqm", 4046.856, "square metre", "acre"},
    {"sqm2sqft", "sqft2sqm", 0.09290306, "square metre", "square foot"},
    {"sqm2morgen", "morgen2sqm", 2500.0, "square metre", "Morgen"},
    {"sqm2ha", "ha2sqm", 10000.0, "square metre", "hectare"},
    {"sqm2ar", "ar2sqm", 100.0, "square metre", "are"},
    // Length
    {"mm2p", "p2mm", 0.376065, "millimetre", "typographic point"},
    {"m2fm", "fm2m", 1.829, "metre", "fathom"},
    {"km2sm", "sm2km", 1.852, "kilometre", "sea mile"},
    {"km2mile", "mile2km", 1.609344, "kilometre", "mile"},
    {"m2yd", "yd2m", 0.9144, "metre", "yard"},
    {"m2ft", "ft2m", 0.3048, "metre", "foot"},
};

// Where a conversion sits in the table.
struct Conversion {
    std::size_t pair;
    bool multiply;
};

// Looked up while compiling: a name that is not in the table does not compile.
consteval Conversion conversion_named(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kFactorPairs); ++i) {
        if (name == kFactorPairs[i].divide) return {i, false};
        if (name == kFactorPairs[i].multiply) return {i, true};
    }
    throw "no such conversion in kFactorPairs";
}

}  // namespace vexal::conv
