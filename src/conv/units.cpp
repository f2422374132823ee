// The 68 unit conversions by a fixed factor, all driven by kFactorPairs.
#include "conv/factors.h"
#include "frame/adapter.h"

#include <algorithm>
#include <cstddef>

namespace vexal::conv {
namespace {

// A conversion's name as a template argument, so that each entry point names its row once.
template <std::size_t N>
struct Name {
    // Public, because a class type can be a template argument only if its members are. N counts
    // the closing NUL, so "kw2bhp" has N = 7.
    char text[N];
    // Not explicit, so that scaled<"kw2bhp"> can turn the literal into a Name and deduce N from
    // it. The characters are copied because a pointer to a string literal is not allowed as a
    // template argument.
    consteval Name(const char (&s)[N]) { std::copy_n(s, N, text); }
    // Leaves out the NUL. With it the view of "kw2bhp" would be 7 characters long and equal no
    // name in the table, whose entries compare as 6.
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// One double operation, nothing else: the results are bit for bit x / factor or x * factor.
template <Name N>
double scaled(double x) noexcept {
    // "kw2bhp" gives pair 0 with multiply false, "bhp2kw" pair 0 with multiply true. A misspelt
    // name stops the build, but another valid name does not: in each entry point below, the
    // exported name and the quoted one must be the same.
    constexpr Conversion c = conversion_named(N.view());
    // Read from the table at compile time, so no search is left for run time and both directions
    // of a pair share one number.
    constexpr double factor = kFactorPairs[c.pair].factor;
    // The division must not become a multiplication by 1 / factor: that reciprocal is rounded
    // first, and the second rounding can change the last bit. For the pair with factor 0.2,
    // g2ct(1) is 1 / 0.2 = 5 and ct2g(5) is 5 * 0.2 = 1, though going there and back need not
    // restore every x exactly. No factor in the table is zero, so the division is defined for
    // every row.
    if constexpr (c.multiply) return x * factor;
    else return x / factor;
}

}  // namespace
}  // namespace vexal::conv

using namespace vexal;

// Power and energy
VEXAL_FUNCTION1(kw2bhp, conv::scaled<"kw2bhp">)
VEXAL_FUNCTION1(bhp2kw, conv::scaled<"bhp2kw">)
VEXAL_FUNCTION1(kw2ps, conv::scaled<"kw2ps">)
VEXAL_FUNCTION1(ps2kw, conv::scaled<"ps2kw">)
VEXAL_FUNCTION1(j2cal, conv::scaled<"j2cal">)
VEXAL_FUNCTION1(cal2j, conv::scaled<"cal2j">)
// Pressure
VEXAL_FUNCTION1(pa2torr, conv::scaled<"pa2torr">)
VEXAL_FUNCTION1(torr2pa, conv::scaled<"torr2pa">)
VEXAL_FUNCTION1(pa2psi, conv::scaled<"pa2psi">)
VEXAL_FUNCTION1(psi2pa, conv::scaled<"psi2pa">)
VEXAL_FUNCTION1(pa2bar, conv::scaled<"pa2bar">)
VEXAL_FUNCTION1(bar2pa, conv::scaled<"bar2pa">)
VEXAL_FUNCTION1(torr2bar, conv::scaled<"torr2bar">)
VEXAL_FUNCTION1(bar2torr, conv::scaled<"bar2torr">)
// Mass
VEXAL_FUNCTION1(t2g, conv::scaled<"t2g">)
VEXAL_FUNCTION1(g2t, conv::scaled<"g2t">)
VEXAL_FUNCTION1(kg2lb, conv::scaled<"kg2lb">)
VEXAL_FUNCTION1(lb2kg, conv::scaled<"lb2kg">)
VEXAL_FUNCTION1(g2oztr, conv::scaled<"g2oztr">)
VEXAL_FUNCTION1(oztr2g, conv::scaled<"oztr2g">)
VEXAL_FUNCTION1(g2oz, conv::scaled<"g2oz">)
VEXAL_FUNCTION1(oz2g, conv::scaled<"oz2g">)
VEXAL_FUNCTION1(g2ct, conv::scaled<"g2ct">)
VEXAL_FUNCTION1(ct2g, conv::scaled<"ct2g">)
// Volume
VEXAL_FUNCTION1(cbm2rt, conv::scaled<"cbm2rt">)
VEXAL_FUNCTION1(rt2cbm, conv::scaled<"rt2cbm">)
VEXAL_FUNCTION1(l2usgal, conv::scaled<"l2usgal">)
VEXAL_FUNCTION1(usgal2l, conv::scaled<"usgal2l">)
VEXAL_FUNCTION1(l2gbgal, conv::scaled<"l2gbgal">)
VEXAL_FUNCTION1(gbgal2l, conv::scaled<"gbgal2l">)
VEXAL_FUNCTION1(l2usqt, conv::scaled<"l2usqt">)
VEXAL_FUNCTION1(usqt2l, conv::scaled<"usqt2l">)
VEXAL_FUNCTION1(l2gbqt, conv::scaled<"l2gbqt">)
VEXAL_FUNCTION1(gbqt2l, conv::scaled<"gbqt2l">)
VEXAL_FUNCTION1(l2uspt, conv::scaled<"l2uspt">)
VEXAL_FUNCTION1(uspt2l, conv::scaled<"uspt2l">)
VEXAL_FUNCTION1(l2gbpt, conv::scaled<"l2gbpt">)
VEXAL_FUNCTION1(gbpt2l, conv::scaled<"gbpt2l">)
VEXAL_FUNCTION1(ml2usfloz, conv::scaled<"ml2usfloz">)
VEXAL_FUNCTION1(usfloz2ml, conv::scaled<"usfloz2ml">)
VEXAL_FUNCTION1(ml2gbfloz, conv::scaled<"ml2gbfloz">)
VEXAL_FUNCTION1(gbfloz2ml, conv::scaled<"gbfloz2ml">)
VEXAL_FUNCTION1(l2bbl, conv::scaled<"l2bbl">)
VEXAL_FUNCTION1(bbl2l, conv::scaled<"bbl2l">)
// Area
VEXAL_FUNCTION1(sqm2sqyd, conv::scaled<"sqm2sqyd">)
VEXAL_FUNCTION1(sqyd2sqm, conv::scaled<"sqyd2sqm">)
VEXAL_FUNCTION1(sqm2ac, conv::scaled<"sqm2ac">)
VEXAL_FUNCTION1(ac2sqm, conv::scaled<"ac2sqm">)
VEXAL_FUNCTION1(sqm2sqft, conv::scaled<"sqm2sqft">)
VEXAL_FUNCTION1(sqft2sqm, conv::scaled<"sqft2sqm">)
VEXAL_FUNCTION1(sqm2morgen, conv::scaled<"sqm2morgen">)
VEXAL_FUNCTION1(morgen2sqm, conv::scaled<"morgen2sqm">)
VEXAL_FUNCTION1(sqm2ha, conv::scaled<"sqm2ha">)
VEXAL_FUNCTION1(ha2sqm, conv::scaled<"ha2sqm">)
VEXAL_FUNCTION1(sqm2ar, conv::scaled<"sqm2ar">)
VEXAL_FUNCTION1(ar2sqm, conv::scaled<"ar2sqm">)
// Length
VEXAL_FUNCTION1(mm2p, conv::scaled<"mm2p">)
VEXAL_FUNCTION1(p2mm, conv::scaled<"p2mm">)
VEXAL_FUNCTION1(m2fm, conv::scaled<"m2fm">)
VEXAL_FUNCTION1(fm2m, conv::scaled<"fm2m">)
VEXAL_FUNCTION1(km2sm, conv::scaled<"km2sm">)
VEXAL_FUNCTION1(sm2km, conv::scaled<"sm2km">)
VEXAL_FUNCTION1(km2mile, conv::scaled<"km2mile">)
VEXAL_FUNCTION1(mile2km, conv::scaled<"mile2km">)
VEXAL_FUNCTION1(m2yd, conv::scaled<"m2yd">)
VEXAL_FUNCTION1(yd2m, conv::scaled<"yd2m">)
VEXAL_FUNCTION1(m2ft, conv::scaled<"m2ft">)
VEXAL_FUNCTION1(ft2m, conv::scaled<"ft2m">)
